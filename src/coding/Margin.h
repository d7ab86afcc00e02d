#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;
class QTextDocument;

namespace tw::rtf {
struct Document;
class PositionMap;
} // namespace tw::rtf

// The coding margin beside a text document: one bracket per visible coding, spanning its
// lines, with the code's name beside it.
//
// Geometry comes from the document view through MarginGeometry (model position -> line box),
// so layout, drawing and hit testing work without widgets:
//
//   MarginState m;                       // entries, visible markers, selection, flags
//   m.setDocument(&model);               // the rtf::Document shown
//   m.refresh(geometry, codebook, rights, coder, /*rebuild=*/true);
//   m.paint(painter, codebook, width, height);
//   MarginHit h = m.hitTest(x, y);       // entry index or -1, on the grip or not
//
// Columns: first at x = 5, 10 pixels apart, 31 slots (the last at x = 305). A coding whose
// start tag has no end tag runs to the end of the document.
//
// After the column rule and its label pushing, placeLabels makes every label readable: a label
// starts right of the rightmost bracket beside it and moves down until it covers no other
// label; a label that left its place beside its own bracket is joined to it by a leader line.
namespace tw::coding {

class Codebook;

inline constexpr int kMarginFirstX = 5;
inline constexpr int kMarginColumnStep = 10;
inline constexpr int kMarginSlots = 31;
inline constexpr int kMarginBracketWidth = 4;
inline constexpr int kMarginLabelOffset = 10;
inline constexpr int kMarginNoColour = 255;
// The bracket box (drawn and hit) spans x + 2 to x + 6, borders included.
inline constexpr int kMarginBracketLeft = 2;
inline constexpr int kMarginBracketRight = 6;
// The margin's width when it fits its labels: never below this, nor above a third of the panel.
inline constexpr int kMarginMinWidth = 100;
inline constexpr int kMarginRightPadding = 6;

// A line of the shown document: top and height in document units, before scrolling.
struct MarginLine {
    double top = 0;
    double height = 0;
    bool operator==(const MarginLine&) const = default;
};

// What the margin needs from the document view.
class MarginGeometry {
public:
    virtual ~MarginGeometry() = default;
    // The line holding the character at a model position (clamped to the text).
    virtual MarginLine lineAt(qsizetype modelPos) const = 0;
    // Document units -> screen pixels.
    virtual double zoom() const { return 1.0; }
    // Vertical scroll offset of the view in screen pixels.
    virtual int scrollOffset() const { return 0; }
};

// MarginGeometry over a laid-out QTextDocument (the one buildTextDocument made), mapping
// model positions through the PositionMap. Zoom and scroll offset are set by the view.
class TextDocumentGeometry : public MarginGeometry {
public:
    TextDocumentGeometry(const QTextDocument* document, const tw::rtf::PositionMap* map);
    MarginLine lineAt(qsizetype modelPos) const override;
    double zoom() const override { return m_zoom; }
    int scrollOffset() const override { return m_scroll; }
    void setZoom(double zoom) { m_zoom = zoom; }
    void setScrollOffset(int offset) { m_scroll = offset; }
    // Adds a constant to every line top (the view's document margin / frame).
    void setTopOffset(double offset) { m_topOffset = offset; }

private:
    const QTextDocument* m_doc;
    const tw::rtf::PositionMap* m_map;
    double m_zoom = 1.0;
    int m_scroll = 0;
    double m_topOffset = 0;
};

// Label sizes in the margin's font.
class LabelMetrics {
public:
    virtual ~LabelMetrics() = default;
    virtual int height() const = 0; // text height of "jlqo"
    virtual int width(const QString& text) const = 0; // label width
    virtual int textHeight(const QString& text) const { return (void)text, height(); }
};

// LabelMetrics of a QFont (needs a QGuiApplication).
class FontLabelMetrics : public LabelMetrics {
public:
    explicit FontLabelMetrics(const QFont& font);
    int height() const override;
    int width(const QString& text) const override;
    int textHeight(const QString& text) const override;

private:
    QFont m_font;
};

// One drawn coded segment.
struct LocationSet {
    QString code; // the marker's text before the first ":"
    QString marker; // the full marker name
    bool hasComment = false;
    MarginLine startLine; // the lines holding the start and the end
    MarginLine endLine;
    int top = 0; // pixels in the view's client area
    int bottom = 0;
    int labelTop = 0;
    qsizetype startPosition = 0; // model positions of the start and end tags
    qsizetype endPosition = 0;
    int x = kMarginFirstX; // left edge of the bracket
    int colour = kMarginNoColour;
    bool unterminated = false; // the start tag has no end tag: drawn to the end of the document
    bool hidden = false; // the code is hidden: no bracket and no label, but the column is kept
    int labelX = -1; // left edge of the label; -1: beside its own bracket (x + 10)
    int labelWidth = 0; // measured by placeLabels
    bool leader = false; // the label left its place beside its bracket: a leader line joins them
};

// Left edge of an entry's label.
inline int labelLeft(const LocationSet& e)
{
    return e.labelX >= 0 ? e.labelX : e.x + kMarginLabelOffset;
}

// Builds the entries of a document for the allowed marker names (or their grouped form,
// ApplyGroupName), in start-tag order. Colours by coder when byCoder, by code otherwise,
// from the codebook's colour table (255 when absent).
void CollectLocations(const tw::rtf::Document& document, const MarginGeometry& geometry, const QStringList& allowed,
    const Codebook& codebook, bool byCoder, int labelHeight, QList<LocationSet>& entries);

// The name with its code replaced by its virtual group's name when the code is grouped.
QString ApplyGroupName(const Codebook& codebook, const QString& marker);

// Top, bottom and label top of an entry from its lines (column reset to 5).
void placeEntry(LocationSet& entry, const MarginGeometry& geometry, int labelHeight);

// Label pushing and columns over entries sorted by top.
void assignColumns(QList<LocationSet>& entries, int labelHeight);

// Final label places over entries laid out by assignColumns (hidden ones are skipped): each
// label, in list order, starts 10 pixels right of the rightmost drawn bracket its height spans
// and moves down until it overlaps no label placed before it (labels side by side keep 4
// pixels apart), so no label covers another label or a bracket. Sets labelX, labelTop,
// labelWidth and leader.
void placeLabels(QList<LocationSet>& entries, const LabelMetrics& metrics, int labelHeight);

// The width that shows every drawn label whole (plus a little padding), at least
// kMarginMinWidth and at most a third of the panel holding document and margin.
int marginFitWidth(const QList<LocationSet>& entries, int panelWidth);

// The colour a label's text is drawn in: the code's colour, darkened (hue kept) until its
// contrast ratio with the background reaches minRatio; the bracket keeps the code's colour.
QColor readableTextColour(const QColor& colour, const QColor& background, double minRatio = 4.5);
// The contrast ratio of two colours, 1 to 21, from their relative luminances.
double contrastRatio(const QColor& a, const QColor& b);

struct MarginHit {
    int index = -1;
    bool onGrip = false;
};

// The first entry whose label box (at labelLeft) or bracket box holds the point (borders
// included).
MarginHit HitTestMargin(const QList<LocationSet>& entries, const LabelMetrics& metrics, int x, int y);

// Hint of an entry: GetCodeHint, plus a note for a coding without end mark.
QString marginHint(const Codebook& codebook, const LocationSet& entry);
inline constexpr const char* kUnterminatedNote
    = "This coding has no end mark in the document; it is drawn to the end of the document.";

// The margin state kept per document view.
class MarginState {
public:
    void setDocument(const tw::rtf::Document* document);
    const tw::rtf::Document* document() const { return m_doc; }

    // Label height: measured once (first call wins unless reset).
    void setLabelMetrics(const LabelMetrics* metrics);

    // RefreshMarks without drawing: the visible marker list (CheckCodeListAccess, sorted),
    // then LayoutMargin. Does nothing while suspended.
    void refresh(const MarginGeometry& geometry, const Codebook& codebook, const QString& rights, const QString& coder,
        bool rebuild);
    // LayoutMargin: with rebuild CollectLocations + sort by top; otherwise recompute positions.
    // Then columns and label pushing (assignColumns) and the label places (placeLabels).
    void LayoutMargin(const MarginGeometry& geometry, const Codebook& codebook, bool rebuild);

    // Draws brackets, leader lines and labels of the entries whose code is not hidden onto a
    // white area. A bracket fills exactly its hit box; label text keeps a readable contrast.
    // Errors stop the drawing silently.
    void paint(QPainter& painter, const Codebook& codebook, const QFont& labelFont) const;
    static void FillMargin(QPainter& painter, int width, int height);

    MarginHit hitTest(int x, int y) const;

    const QList<LocationSet>& entries() const { return m_entries; }
    const QStringList& visibleMarkers() const { return m_visible; }
    int labelHeight() const { return m_labelHeight; }
    void setLabelHeight(int h) { m_labelHeight = h; }

    QString selectedMarker() const { return m_selected; }
    int selectedIndex() const;
    void select(const QString& marker) { m_selected = marker; }
    void clearSelection() { m_selected.clear(); }

    bool documentChanged() const { return m_changed; }
    void setDocumentChanged(bool on) { m_changed = on; }
    bool suspended() const { return m_suspended; }
    void setSuspended(bool on) { m_suspended = on; }
    bool byCoder() const { return m_byCoder; }
    void setByCoder(bool on) { m_byCoder = on; }

private:
    const tw::rtf::Document* m_doc = nullptr;
    const LabelMetrics* m_metrics = nullptr;
    QList<LocationSet> m_entries;
    QStringList m_visible;
    int m_labelHeight = 0;
    QString m_selected;
    bool m_changed = false;
    bool m_suspended = false;
    bool m_byCoder = false;
};

} // namespace tw::coding
