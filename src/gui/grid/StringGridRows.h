#pragma once

// How a string grid numbers its rows, for every part of it that turns grid rows into the view's
// rows: row 0 is the fixed header row, and the data rows follow it.
inline constexpr int HeaderRow = 0;
inline constexpr int FirstDataRow = 1;
