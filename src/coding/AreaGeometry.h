#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Geometry of coded image areas, in picture pixels.
//
// Relations take the borders as part of a rectangle (a point lies inside when
// left <= x <= right and top <= y <= bottom). Areas count a rectangle as covering x from
// left up to but not including right, and y likewise, so [0,0,10,10] covers 100 pixels.
//
//   IsRectOverlap({0,0,10,10}, {10,10,20,20})  -> true   (a shared corner)
//   IsRectOverlap({0,40,100,60}, {40,0,60,100}) -> false (a cross: no corner inside the other)
//   IsRectIncluded({10,10,20,20}, {0,0,20,20}) -> true
//   PctRectOverlap({10,10,20,20}, {0,0,20,20}) -> 25     (100 of the small, 25 of the large)
//   GetTotalArea("", {"k\t40\t40", "[0,0,20,10] A:1", "[10,0,30,10] A:2"}) -> 0.3 (300 pixels)
namespace tw::coding {

struct AreaRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const AreaRect&) const = default;
    // width x height in pixels (0 for a degenerate rectangle).
    qint64 pixels() const;
};

bool IsRectOverlap(const AreaRect& a, const AreaRect& b);
// IsRectOverlap of `a` grown by `distance` on every side, and `b`.
bool IsRectNear(const AreaRect& a, const AreaRect& b, int distance);
// a's top-left and bottom-right corners both lie inside b.
bool IsRectIncluded(const AreaRect& a, const AreaRect& b);
// 0 unless they overlap; else the shared area as a whole percentage of the larger one
// (half to even). 0 when either rectangle has no area.
int PctRectOverlap(const AreaRect& a, const AreaRect& b);

// Pixels covered by the union of the rectangles (each pixel once). A sweep over x with a
// segment tree over the distinct y edges: n log n.
qint64 unionPixels(const std::vector<AreaRect>& rects);

// The rectangle of an area line "[l,t,r,b] marker"; false when the line is not one.
bool GetRectangle(const QString& line, AreaRect* rect);
// The same on a view, without copying; *markerAt gets the index where the marker begins.
bool parseAreaRect(QStringView line, AreaRect* rect, qsizetype* markerAt);

// Union area, in thousands of pixels, of the area lines (MMInfo lines after the image
// header) that contain `filter`.
double GetTotalArea(const QString& filter, const QStringList& lines);

// GetTotalArea of a marker name, or, for a text without ":", of every area of that code
// ("] " + code + ":").
double GetCodePixels(const QString& codeOrMarker, const QStringList& lines);

// The rectangle of the first line after the header that contains `text`; (0,0,0,0) when none.
AreaRect GetCodeRect(const QString& text, const QStringList& lines);

// Index of the first line that contains `text`, or -1 (the header line counts: index 0).
//   GetLineNo("K2", {"7\t40\t40", "[0,0,1,1] A:1&Ann%K1", "[0,0,2,2] A:1&Ann%K2"}) -> 2
int GetLineNo(const QString& text, const QStringList& lines);

// MMInfo text into its lines (CR LF or LF).
QStringList mmInfoLines(const QString& mmInfo);

} // namespace tw::coding
