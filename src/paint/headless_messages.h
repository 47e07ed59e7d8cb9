#pragma once

namespace tev::gui {

// For runs without anyone at a screen (tev-cli's report, tev's screenshots): Qt's own notes
// about the platform (a missing runtime folder, window hints the offscreen platform ignores) stay
// off standard error; critical and fatal messages still reach it.
void keepOnlyQtErrors();

}  // namespace tev::gui
