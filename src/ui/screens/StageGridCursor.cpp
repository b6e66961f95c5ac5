#include "ui/screens/StageGridCursor.h"

#include <algorithm>
#include <cstdlib>

namespace jiffy {

int StageGridCursor::Move(int slot, int dx, int dy) const {
    if ((dx == 0 && dy == 0) || columns <= 0 || reachable <= 0 || slot < 0) return -1;
    const int c = columns;
    const int rows = Rows();
    int row = slot / c, col = slot % c;
    // The row's length is counted on every stage of the world, not only the reachable ones.
    int width = count - row * c;
    if (width == 0) width = c;
    width = std::min(width, c);
    if (c > 1 && width > 1 && dx != 0) col = ((col + dx) % width + width) % width;
    if (rows > 1 && dy != 0) row = dy > 0 ? row + dy : ((row + dy) % rows + rows) % rows;
    int t = row * c + col;
    if (t >= reachable) {
        // Past the end: down wraps to the top row, up onto a short last row lands on the row above.
        const int rowPart = dy == 0 ? row : (dy > 0 ? 0 : std::max(0, rows - 2));
        const int colPart = dx > 0 ? 0 : col;
        t = rowPart * c + colPart;
        if (t >= reachable) t = reachable - 1;
    }
    if (isOpen && !isOpen(t)) {
        if (std::abs(dy) != kPageRows) return -1;
        const int step = dy > 0 ? -1 : 1;
        for (;;) {
            t += step;
            if (t < 0 || t >= count) return -1;
            if (isOpen(t)) break;
        }
    }
    return t;
}

}  // namespace jiffy
