/*
 * Tests that Canvas records each shape into its display list with the pen and fill current when
 * the shape was drawn, so later state changes leave earlier shapes alone. It also tests that
 * lineTo keeps extending the last polyline until the pen changes; the next polyline then starts at
 * the previous end point.
 */
#include "core/drawing/canvas.h"

#include <gtest/gtest.h>

namespace tev::drawing {
namespace {

TEST(Canvas, ShapesTakeThePenAndFillInForceWhenDrawn) {
  Canvas c(100, 50);
  c.penColor(kRed);
  c.fillColor(kCyan);
  c.fillSolid(true);
  c.rectangle(1, 2, 3, 4);
  c.penColor(kBlack);
  // The rectangle already recorded keeps red, cyan and solid; only the circle drawn after this
  // sees black and no fill.
  c.fillSolid(false);
  c.circle(5, 6, 7);
  const DisplayList& list = c.list();
  ASSERT_EQ(list.items.size(), 2u);
  EXPECT_EQ(std::get<Rectangle>(list.items[0]),
            (Rectangle{{1, 2}, {3, 4}, Pen{kRed, 0, LineStyle::Solid}, Fill{kCyan, true}}));
  EXPECT_EQ(std::get<Circle>(list.items[1]).pen.color, kBlack);
  EXPECT_FALSE(std::get<Circle>(list.items[1]).fill.solid);
  EXPECT_EQ(list.width, 100);
  EXPECT_EQ(list.height, 50);
}

TEST(Canvas, LineToContinuesOnePolylineUntilThePenChanges) {
  Canvas c(100, 100);
  c.penColor(kGreen);
  c.line(0, 10, 0, 10);
  c.lineTo(5, 8);
  c.lineTo(9, 3);
  c.penColor(kBlue);
  c.lineTo(12, 0);
  // A fresh line after lineTo calls starts a third two-point polyline instead of extending the
  // blue one.
  c.line(0, 10, 0, 10);
  const auto& items = c.list().items;
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(std::get<Polyline>(items[0]).points,
            (std::vector<Point>{{0, 10}, {0, 10}, {5, 8}, {9, 3}}));
  // The blue segment starts where the green curve stopped.
  EXPECT_EQ(std::get<Polyline>(items[1]).points, (std::vector<Point>{{9, 3}, {12, 0}}));
  EXPECT_EQ(std::get<Polyline>(items[1]).pen.color, kBlue);
  EXPECT_EQ(std::get<Polyline>(items[2]).points.size(), 2u);
}

}  // namespace
}  // namespace tev::drawing
