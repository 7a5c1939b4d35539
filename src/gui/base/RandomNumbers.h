#pragma once

// core's random source under the names that the window's handlers call it by.

#include "core/Random.h"

using core::Random;
using core::Randomize;
