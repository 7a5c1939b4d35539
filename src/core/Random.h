#pragma once

namespace core {

// One pseudo-random generator for the whole run.
void Randomize();      // seeds it from the clock
int Random(int bound); // uniform in 0 .. bound - 1; 0 when bound <= 0

} // namespace core
