#pragma once
// How ForEach spells a stored float, shared by every store so dumps compare.
#include <string>

namespace zorvane {

// The shortest decimal text that reads back as exactly this float; "nan"
// for every NaN.
std::string FloatText(float value);

}  // namespace zorvane
