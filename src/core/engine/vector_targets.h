#pragma once

// Functions built for the wider instruction sets with the target attribute, to be called only
// where bestVectorIsa() says the processor runs them. GCC prefers halves of the 512-bit registers
// unless told otherwise.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TEV_VECTOR_ISAS 1
#define TEV_TARGET_AVX2 [[gnu::target("avx2,fma")]]
#if defined(__clang__)
#define TEV_TARGET_AVX512 [[gnu::target("avx512f,avx512vl,avx2,fma")]]
#else
#define TEV_TARGET_AVX512 [[gnu::target("avx512f,avx512vl,avx2,fma,prefer-vector-width=512")]]
#endif
#endif
