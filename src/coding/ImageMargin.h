#pragma once

#include "coding/AreaGeometry.h"
#include "coding/Margin.h"

#include <QFont>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

class QPainter;

// The two margins of an image document: every coded area the user may see is a bracket in the
// right margin (its vertical extent) and in the bottom margin (its horizontal extent), with
// its code beside it. Entries, layout, hit tests and drawing work without widgets:
//
//   ImageMarginState m;
//   m.setLines(mmInfoLines);                          // header line + area lines
//   m.build(codebook, rights, coder);                 // visible areas, colours
//   m.place(zoom, scroll, normalMetrics, boldMetrics); // screen pixels, columns and rows
//   m.paintRight(painter, font); m.paintBottom(painter, font);
//   m.hitTestRight(x, y); m.hitTestBottom(x, y);      // the entry's marker, on its grip or not
//
// Right margin: laid out as the text coding margin (columns 10 pixels apart from x = 5, 31
// slots; labels pushed down when they collide). Bottom margin: rows (label height + 1)
// pixels apart from y = 5, 31 slots; a row is taken by every earlier entry (left to right)
// whose label reaches this entry's left edge.
namespace tw::coding {

class Codebook;

inline constexpr int kBottomFirstRow = 5;
inline constexpr int kBottomBracketDepth = 6;

// One visible coded area.
struct AreaLocation {
    QString code;
    QString marker;
    bool hasComment = false;
    int colour = kMarginNoColour;
    AreaRect area; // picture pixels
    // Screen pixels: picture coordinate x zoom / 100, rounded, minus the scroll position.
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// An entry of the bottom margin.
struct BottomEntry {
    QString code;
    QString marker;
    bool hasComment = false;
    int colour = kMarginNoColour;
    int x1 = 0, x2 = 0;
    int labelEnd = 0; // x2 + 6 + the code's width in bold
    int row = kBottomFirstRow;
};

// Whether an area's marker is shown: with position 8 of the rights string not "1" the
// upper-cased marker must hold "&" + upper-cased coder + "%"; a hidden code is never shown.
bool areaVisible(const QString& marker, const Codebook& codebook, const QString& rights, const QString& coder);

// Right margin over entries whose top and bottom are y1 and y2: sorted by top, label top
// (y1 + y2) / 2 toward zero, then the text margin's column rule.
void layoutRightMargin(QList<LocationSet>& entries, int labelHeight);
// Bottom margin: sorted by x1, label ends from the bold metrics, rows.
void layoutBottomMargin(QList<BottomEntry>& entries, int labelHeight, const LabelMetrics& bold);
// The first entry whose box from x1 to x2 + 4 + the code's width, and from row to row + 8,
// holds the point; the grip is from m - 6 to m + 6 and row + 2 to row + 6, m the middle of
// x1 and x2 rounded half to even.
MarginHit hitTestBottomMargin(const QList<BottomEntry>& entries, const LabelMetrics& metrics, int x, int y);

class ImageMarginState {
public:
    void setLines(const QStringList& lines) { m_lines = lines; }
    const QStringList& lines() const { return m_lines; }

    // The visible areas (areaVisible), coloured by coder or by code from the colour table.
    void build(const Codebook& codebook, const QString& rights, const QString& coder, bool byCoder);
    // Screen positions at a zoom and scroll position, and both layouts. The label height is
    // measured once, from the first metrics given.
    void place(int zoom, QPoint scroll, const LabelMetrics& normal, const LabelMetrics& bold);

    const QList<AreaLocation>& areas() const { return m_areas; }
    const QList<LocationSet>& right() const { return m_right; }
    const QList<BottomEntry>& bottom() const { return m_bottom; }
    int labelHeight() const { return m_labelHeight; }

    // Markers under a point of each margin ("" over none).
    struct Hit {
        QString marker;
        bool onGrip = false;
        bool hasComment = false;
        bool found() const { return !marker.isEmpty(); }
    };
    Hit hitTestRight(int x, int y) const;
    Hit hitTestBottom(int x, int y) const;

    // The outlines drawn on the picture: every visible area except the one whose left and top
    // are those of the selection.
    QList<AreaRect> outlines(const AreaRect& selection) const;
    // The area of a visible marker; false when none has it.
    bool areaOf(const QString& marker, AreaRect* area) const;

    QString selectedMarker() const { return m_selected; }
    void select(const QString& marker) { m_selected = marker; }
    // Index of the selected entry in areas(), or -1.
    int selectedIndex() const;

    // Draws onto white margins of the given size.
    void paintRight(QPainter& painter, const QFont& font) const;
    void paintBottom(QPainter& painter, const QFont& font) const;

private:
    QStringList m_lines;
    QList<AreaLocation> m_areas;
    QList<LocationSet> m_right;
    QList<BottomEntry> m_bottom;
    const LabelMetrics* m_normal = nullptr;
    int m_labelHeight = 0;
    QString m_selected;
};

} // namespace tw::coding
