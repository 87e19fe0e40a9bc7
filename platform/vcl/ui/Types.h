/*
 * Gives the layer its plain value types for geometry and a set of enumerators held in one 64-bit
 * word. The free functions carry the Windows API names and mostly forward to the TRect methods.
 * Rectangles are half open throughout, which the width, hit test and intersection all rely on.
 */
#pragma once
// Points, sizes, rectangles and the small set type of the VCL-like layer.
#include <algorithm>
#include <cstdint>
#include <initializer_list>

struct TPoint {
  int X = 0;
  int Y = 0;
  constexpr TPoint() = default;
  constexpr TPoint(int x, int y) : X(x), Y(y) {}
  bool operator==(const TPoint&) const = default;
};

struct TSize {
  int cx = 0;
  int cy = 0;
  constexpr TSize() = default;
  constexpr TSize(int w, int h) : cx(w), cy(h) {}
  bool operator==(const TSize&) const = default;
};

// Right and Bottom lie just outside the rectangle, as in the VCL.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  constexpr TRect() = default;
  constexpr TRect(int l, int t, int r, int b) : Left(l), Top(t), Right(r), Bottom(b) {}
  constexpr TRect(TPoint tl, TPoint br) : Left(tl.X), Top(tl.Y), Right(br.X), Bottom(br.Y) {}
  constexpr int Width() const { return Right - Left; }
  constexpr int Height() const { return Bottom - Top; }
  // Also true for a rectangle turned inside out, where Width or Height would be negative.
  constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  // For a rectangle from 0 to 10, the point 9 is inside and 10 is not, so touching rectangles
  // never share a point.
  constexpr bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
  constexpr TPoint TopLeft() const { return {Left, Top}; }
  constexpr TPoint BottomRight() const { return {Right, Bottom}; }
  void Offset(int dx, int dy) {
    Left += dx;
    Right += dx;
    Top += dy;
    Bottom += dy;
  }
  // Each side moves, so the width grows by twice dx. A negative dx shrinks: a width of 10 with dx
  // -6 ends at -2, which IsEmpty reports.
  void Inflate(int dx, int dy) {
    Left -= dx;
    Right += dx;
    Top -= dy;
    Bottom += dy;
  }
  bool operator==(const TRect&) const = default;
};

constexpr TRect Rect(int l, int t, int r, int b) { return TRect(l, t, r, b); }
// Takes a size where Rect takes the far corner: Bounds(5, 5, 10, 20) equals Rect(5, 5, 15, 25).
constexpr TRect Bounds(int l, int t, int w, int h) { return TRect(l, t, l + w, t + h); }
constexpr TPoint Point(int x, int y) { return TPoint(x, y); }
inline bool PtInRect(const TRect& r, TPoint p) { return r.Contains(p); }
inline void InflateRect(TRect& r, int dx, int dy) { r.Inflate(dx, dy); }
inline void OffsetRect(TRect& r, int dx, int dy) { r.Offset(dx, dy); }
inline bool IsRectEmpty(const TRect& r) { return r.IsEmpty(); }
// The common part of a and b; false (and an empty dst) when they do not meet.
inline bool IntersectRect(TRect& dst, const TRect& a, const TRect& b) {
  // The new value is complete before it is stored, so dst may be the same object as a or b.
  dst = TRect(std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
              std::min(a.Bottom, b.Bottom));
  if (dst.IsEmpty()) {
    dst = TRect();
    return false;
  }
  return true;
}
inline bool UnionRect(TRect& dst, const TRect& a, const TRect& b) {
  // An empty rectangle adds nothing; otherwise a default one at 0, 0 would stretch the result to
  // the origin.
  if (a.IsEmpty()) {
    dst = b;
  } else if (b.IsEmpty()) {
    dst = a;
  } else {
    dst = TRect(std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                std::max(a.Bottom, b.Bottom));
  }
  return !dst.IsEmpty();
}

// A set of up to 64 enumerators, as the VCL's Set<> (Contains, <<, >>).
template <class E>
class TSet {
public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<E> items) {
    for (E e : items) bits_ |= Bit(e);
  }
  constexpr bool Contains(E e) const { return (bits_ & Bit(e)) != 0; }
  constexpr TSet& operator<<(E e) {
    bits_ |= Bit(e);
    return *this;
  }
  constexpr TSet& operator>>(E e) {
    bits_ &= ~Bit(e);
    return *this;
  }
  constexpr TSet operator+(const TSet& o) const { return FromBits(bits_ | o.bits_); }
  constexpr TSet operator*(const TSet& o) const { return FromBits(bits_ & o.bits_); }
  constexpr TSet operator-(const TSet& o) const { return FromBits(bits_ & ~o.bits_); }
  constexpr bool operator==(const TSet& o) const { return bits_ == o.bits_; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr void Clear() { bits_ = 0; }
  constexpr uint64_t Bits() const { return bits_; }
  // Takes the bits as they are, without checking that each belongs to an enumerator.
  static constexpr TSet FromBits(uint64_t b) {
    TSet s;
    s.bits_ = b;
    return s;
  }

private:
  // The 1 is widened before the shift, as an int would not reach past bit 31. Enumerators must lie
  // between 0 and 63.
  static constexpr uint64_t Bit(E e) { return uint64_t(1) << static_cast<unsigned>(e); }
  uint64_t bits_ = 0;
};
