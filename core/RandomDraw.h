#pragma once

// One uniform draw from lowest to highest, both included, from a new MT19937 generator seeded with
// one read of the system's random device. Room numbers and login codes are drawn this way.
int drawUniform(int lowest, int highest);
