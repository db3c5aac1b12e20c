/*
 * Sorts the points into square ground cells once, then finds the nearest by scanning square rings
 * of cells outwards from the position's own cell. The points of all cells lie in one array,
 * cellPoints_, which cellStart_ divides up. The search stops when the next ring is too far off to
 * hold a better point or an equal one. Height counts in the distances but not in the cells, which
 * can only make a point farther than its ring suggests.
 */
#include "game/GPS/PointGrid.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace game {
namespace {

constexpr float kPointsPerCell = 1.f;
constexpr int kMaxCellsPerSide = 1024;
// Rounding in the single-precision distances: a ring is skipped only when it is clearly
// beyond the best so far, so an equal distance further out still wins on its index.
constexpr double kMargin = 1e-4;

}  // namespace

PointGrid::PointGrid(const std::vector<engine::Vec3>& positions) : positions_(positions) {
    if (positions_.empty()) return;
    float maxX = positions_[0].x, maxZ = positions_[0].z;
    minX_ = maxX;
    minZ_ = maxZ;
    for (const engine::Vec3& p : positions_) {
        minX_ = std::min(minX_, p.x);
        maxX = std::max(maxX, p.x);
        minZ_ = std::min(minZ_, p.z);
        maxZ = std::max(maxZ, p.z);
    }
    const float width = maxX - minX_, depth = maxZ - minZ_;
    // Points in a straight line along an axis cover no area, so the longer side stands in: 10
    // points over 1000 m give 10 m cells.
    const float area = std::max(width * depth, std::max(width, depth));
    cell_ = std::max(1.f, std::sqrt(area * kPointsPerCell / static_cast<float>(positions_.size())));
    // Widens the cells of a long, sparse map to bound the table: a side of 4096 m needs cells of
    // at least 4 m.
    cell_ = std::max({cell_, width / kMaxCellsPerSide, depth / kMaxCellsPerSide});
    columns_ = std::max(1, static_cast<int>(width / cell_) + 1);
    rows_ = std::max(1, static_cast<int>(depth / cell_) + 1);

    cellStart_.assign(static_cast<std::size_t>(columns_ * rows_) + 1, 0);
    std::vector<int> cellOfPoint(positions_.size());
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        const int c = cellOf(positions_[i].z, minZ_, rows_) * columns_ + cellOf(positions_[i].x, minX_, columns_);
        cellOfPoint[i] = c;
        // Counted one place ahead so that the running sum turns counts into starts: 2, 0 and 3
        // points become 0, 2, 2, 5.
        ++cellStart_[static_cast<std::size_t>(c) + 1];
    }
    for (std::size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
    // The next free slot of each cell, on a copy because cellStart_ must keep the starts.
    std::vector<int> fill(cellStart_.begin(), cellStart_.end() - 1);
    cellPoints_.resize(positions_.size());
    for (std::size_t i = 0; i < positions_.size(); ++i)
        cellPoints_[static_cast<std::size_t>(fill[static_cast<std::size_t>(cellOfPoint[i])]++)] = static_cast<int>(i);
}

int PointGrid::cellOf(float v, float origin, int count) const {
    const float t = (v - origin) / cell_;
    if (!(t >= 0.f)) return 0;  // below the grid, or not a number
    // Compared before the cast, since converting a float too large for an int is undefined;
    // positions beyond the grid take the last cell.
    return t >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(t);
}

int PointGrid::nearest(const engine::Vec3& position) const {
    if (positions_.empty()) return -1;
    const int cx = cellOf(position.x, minX_, columns_), cz = cellOf(position.z, minZ_, rows_);
    float best = FLT_MAX;
    int bestIndex = -1;
    auto scanCell = [&](int i, int j) {
        const std::size_t c = static_cast<std::size_t>(j * columns_ + i);
        for (int k = cellStart_[c]; k < cellStart_[c + 1]; ++k) {
            const int p = cellPoints_[static_cast<std::size_t>(k)];
            const float d = distanciaQuadrada(position, positions_[static_cast<std::size_t>(p)]);
            // Rings do not meet the points in index order, so a tie has to be settled here.
            if (d < best || (d == best && p < bestIndex)) {
                best = d;
                bestIndex = p;
            }
        }
    };
    // The ring that reaches the farthest side of the grid: without an early stop, every cell gets
    // scanned.
    const int lastRing = std::max({cx, columns_ - 1 - cx, cz, rows_ - 1 - cz});
    for (int r = 0; r <= lastRing; ++r) {
        // Every point in ring r or beyond is at least r - 1 cells away on the ground.
        const double reach = static_cast<double>(r - 1) * cell_;
        // With 10 m cells and a best of 12 m, ring 2 may start at 10 m and is scanned, while ring
        // 3 starts at 20 m and ends the search. Below ring 2 the reach is zero or negative and its
        // square would mean nothing.
        if (r >= 2 && reach * reach > static_cast<double>(best) * (1.0 + kMargin)) break;
        const int i0 = std::max(cx - r, 0), i1 = std::min(cx + r, columns_ - 1);
        if (r == 0) {
            scanCell(cx, cz);
            continue;
        }
        if (cz - r >= 0)
            for (int i = i0; i <= i1; ++i) scanCell(i, cz - r);
        if (cz + r < rows_)
            for (int i = i0; i <= i1; ++i) scanCell(i, cz + r);
        // Leaves out the top and bottom rows, whose corners are already scanned.
        for (int j = std::max(cz - r + 1, 0); j <= std::min(cz + r - 1, rows_ - 1); ++j) {
            if (cx - r >= 0) scanCell(cx - r, j);
            if (cx + r < columns_) scanCell(cx + r, j);
        }
    }
    // Still -1 if no distance came out below FLT_MAX, as for a position that is not a number.
    return bestIndex;
}

}  // namespace game
