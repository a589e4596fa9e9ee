#pragma once

#include "core/BoardTypes.h"

// Where the lines of each theme's board picture lie, in the picture's pixels. Both tables are
// indexed by the theme number, so their first row is unused.

// Distance of each column from the left edge.
inline constexpr int gridXTable[kThemeCount + 1][kBoardColumns] = {
    {},
    {131, 278, 425, 573, 720, 867, 1014, 1162, 1309},
    {92, 249, 406, 563, 720, 876, 1032, 1189, 1345},
    {128, 276, 424, 572, 720, 868, 1016, 1164, 1312},
    {128, 276, 424, 572, 720, 868, 1016, 1164, 1312},
    {132, 279, 426, 573, 720, 867, 1014, 1161, 1308},
    {87, 245, 403, 561, 719, 877, 1035, 1193, 1351},
    {90, 248, 405, 562, 720, 876, 1033, 1190, 1350},
    {85, 244, 403, 560, 720, 878, 1036, 1195, 1354},
};

// Distance of each row from the top edge.
inline constexpr int gridYTable[kThemeCount + 1][kBoardRows] = {
    {},
    {1454, 1307, 1160, 1013, 866, 718, 571, 424, 277, 129},
    {1514, 1357, 1200, 1043, 886, 729, 572, 415, 258, 101},
    {1501, 1348, 1194, 1040, 886, 732, 578, 424, 270, 115},
    {1501, 1348, 1194, 1040, 886, 732, 578, 424, 270, 115},
    {1462, 1315, 1169, 1022, 876, 728, 581, 435, 288, 141},
    {1531, 1372, 1213, 1054, 895, 736, 577, 418, 259, 100},
    {1495, 1338, 1181, 1024, 867, 710, 553, 396, 239, 83},
    {1518, 1359, 1199, 1042, 884, 726, 568, 410, 251, 93},
};
