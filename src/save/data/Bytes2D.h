#pragma once
// A two-dimensional byte array [rows, cols], stored row-major: cell [i, j] at i * cols + j.
#include <cstdint>
#include <vector>

namespace jiffy {

class Bytes2D {
public:
    Bytes2D() = default;
    Bytes2D(int rows, int cols) : rows_(rows), cols_(cols), cells_(static_cast<size_t>(rows) * cols, 0) {}

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    uint8_t& operator()(int i, int j) { return cells_[static_cast<size_t>(i) * cols_ + j]; }
    uint8_t operator()(int i, int j) const { return cells_[static_cast<size_t>(i) * cols_ + j]; }
    std::vector<uint8_t>& Cells() { return cells_; }
    const std::vector<uint8_t>& Cells() const { return cells_; }
    bool operator==(const Bytes2D&) const = default;

private:
    int rows_ = 0;
    int cols_ = 0;
    std::vector<uint8_t> cells_;
};

}  // namespace jiffy
