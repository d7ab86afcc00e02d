/*
 * Chart window for the frequency results of a TCodeListDlg. It reads the source's result, grid,
 * selected rows and code list to build the points of a ChartModel, and shows that model in a
 * ChartCanvas. The model lives in the canvas; each control copies it, changes a field and sets it
 * back. Opening, saving, printing and copying all work on that same model. m_building stops
 * ShowChart from running again while the code itself changes the measure lists. TChartOptions3
 * edits the same model live through apply.
 */
#include "analysis/windows/TBarChartDlg.h"

#include "analysis/windows/ChartDraw.h"
#include "analysis/windows/TCodeListDlg.h"
#include "coding/Codebook.h"
#include "widgets/MessageBox.h"
#include "widgets/Prompts.h"

#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFontDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPageLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

using namespace tw::analysis;

namespace tw::analysis {

// SaveChartToDisk turns the chosen filter's index into a ChartFormat by adding one, so this order
// is the order of those format values, starting at 1.
QStringList chartSaveFilters()
{
    // One pattern per item, in lower case (the file dialog matches names without regard to case).
    return { QObject::tr("Tallyweave chart (*.krt)"), QObject::tr("Windows bitmap (*.bmp)"),
        QObject::tr("Windows metafile (*.wmf)"), QObject::tr("Enhanced metafile (*.emf)"),
        QObject::tr("PNG picture (*.png)"), QObject::tr("JPEG picture (*.jpg)"), QObject::tr("SVG drawing (*.svg)"),
        QObject::tr("PDF document (*.pdf)") };
}

// Returns the name the chart was written under, or an empty string when the user cancels or
// writing fails; a failure is shown in a warning.
QString SaveChartToDisk(QWidget* parent, const ChartModel& model)
{
    const std::optional<tw::ui::SaveChoice> choice
        = tw::ui::prompts().saveFile(parent, QObject::tr("Save chart"), QString(), chartSaveFilters());
    if (!choice || choice->fileName.isEmpty())
        return QString();
    // Example: choosing the third filter (index 2) gives ChartFormat(3), the metafile entry in
    // this list.
    const ChartFormat format = ChartFormat(choice->filter + 1);
    // The file is written under the name chartFileName returns for the typed name and format, and
    // that name is the one returned.
    const QString name = chartFileName(choice->fileName, format);
    const tw::Status s = writeChartFile(model, format, name);
    if (!s) {
        tw::ui::MessageBox::warning(parent, s.message());
        return QString();
    }
    return name;
}

} // namespace tw::analysis

TBarChartDlg::TBarChartDlg(TCodeListDlg& source, QWidget* parent)
    : QDialog(parent)
    , m_source(source)
{
    setObjectName(QStringLiteral("BarChartDlg"));
    setWindowTitle(tr("Chart"));
    resize(820, 560);
    auto* bar = new QHBoxLayout;
    // Every tool button gets both a tooltip and text from the same hint, and is added to the bar
    // in creation order.
    auto tool = [&](const QString& name, const QString& hint, QStyle::StandardPixmap icon, bool checkable) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setToolTip(hint);
        b->setText(hint);
        b->setIcon(style()->standardIcon(icon));
        b->setCheckable(checkable);
        bar->addWidget(b);
        return b;
    };
    m_vbar = tool(QStringLiteral("isVbar"), tr("Vertical barchart"), QStyle::SP_ArrowUp, true);
    m_hbar = tool(QStringLiteral("isHBar"), tr("Horizontal barchart"), QStyle::SP_ArrowRight, true);
    m_pie = tool(QStringLiteral("isPie"), tr("Pie Chart"), QStyle::SP_DialogHelpButton, true);
    // Putting the three kind buttons in a button group, exclusive by default, keeps exactly one of
    // them checked.
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(m_vbar);
    kinds->addButton(m_hbar);
    kinds->addButton(m_pie);
    m_vbar->setChecked(true);
    m_plotLabel = new QLabel(tr("Plot:"), this);
    bar->addWidget(m_plotLabel);
    m_barList = new QComboBox(this);
    m_barList->setObjectName(QStringLiteral("TheLeftAxis"));
    m_pieList = new QComboBox(this);
    m_pieList->setObjectName(QStringLiteral("TheLeftAxis2"));
    // Only one of the two measure lists is visible at a time; applyKind swaps them when the chart
    // kind changes.
    m_pieList->hide();
    bar->addWidget(m_barList);
    bar->addWidget(m_pieList);
    m_others = new QCheckBox(tr("View Others"), this);
    m_others->setObjectName(QStringLiteral("isOthers"));
    bar->addWidget(m_others);
    m_vertical = tool(QStringLiteral("isVertical"), tr("Vertical labels"), QStyle::SP_ArrowDown, true);
    m_view3d = tool(QStringLiteral("View3D"), tr("3D View"), QStyle::SP_DesktopIcon, true);
    QToolButton* open = tool(QStringLiteral("SpeedButton4"), tr("Open chart"), QStyle::SP_DialogOpenButton, false);
    QToolButton* save = tool(QStringLiteral("SpeedButton2"), tr("Save chart"), QStyle::SP_DialogSaveButton, false);
    QToolButton* print = tool(QStringLiteral("HelpBtn"), tr("Print chart"), QStyle::SP_FileIcon, false);
    QToolButton* copy = tool(QStringLiteral("CopyChart"), tr("Copy to clipboard"), QStyle::SP_FileLinkIcon, false);
    auto* copyMenu = new QMenu(copy);
    connect(copyMenu->addAction(tr("Copy as bitmap")), &QAction::triggered, this, &TBarChartDlg::CopyAsBitmap);
    connect(copyMenu->addAction(tr("Copy as Metafile")), &QAction::triggered, this, &TBarChartDlg::CopyAsMetafile);
    copy->setMenu(copyMenu);
    // Clicking the copy button opens its menu directly instead of running an action.
    copy->setPopupMode(QToolButton::InstantPopup);
    QToolButton* edit
        = tool(QStringLiteral("SpeedButton1"), tr("Edit chart"), QStyle::SP_FileDialogContentsView, false);
    QToolButton* report
        = tool(QStringLiteral("AppendChart"), tr("Append chart to report"), QStyle::SP_FileDialogNewFolder, false);
    report->setEnabled(false);
    bar->addStretch(1);
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("OKBtn"));
    bar->addWidget(close);

    m_canvas = new ChartCanvas(this);
    m_canvas->setObjectName(QStringLiteral("BarChart"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_canvas, 1);

    connect(m_vbar, &QToolButton::clicked, this, &TBarChartDlg::AsBarChartClick);
    connect(m_hbar, &QToolButton::clicked, this, &TBarChartDlg::asHBarChartClick);
    connect(m_pie, &QToolButton::clicked, this, &TBarChartDlg::AsPieChartClick);
    // The measure lists also change while their items are refilled or synced; those changes are
    // ignored while m_building is set.
    connect(m_barList, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_building)
            ShowChart();
    });
    connect(m_pieList, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_building)
            ShowChart();
    });
    connect(m_others, &QCheckBox::toggled, this, &TBarChartDlg::ShowChart);
    connect(m_vertical, &QToolButton::clicked, this, &TBarChartDlg::isVerticalClick);
    connect(m_view3d, &QToolButton::clicked, this, &TBarChartDlg::View3DClick);
    connect(open, &QToolButton::clicked, this, &TBarChartDlg::SpeedButton4Click);
    connect(save, &QToolButton::clicked, this, &TBarChartDlg::SpeedButton2Click);
    connect(print, &QToolButton::clicked, this, &TBarChartDlg::HelpBtnClick);
    connect(edit, &QToolButton::clicked, this, &TBarChartDlg::SpeedButton1Click);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_canvas, &ChartCanvas::pointContextRequested, this, &TBarChartDlg::openPointMenu);
    // New results refill only the measure lists; the chart is redrawn once the user changes the
    // measure or another setting.
    connect(&m_source, &TCodeListDlg::resultsAvailable, this, &TBarChartDlg::AdjustLists);

    // The lists are filled before the first chart, which reads the measure from m_barList.
    AdjustLists();
    ShowChart();
}

TBarChartDlg::~TBarChartDlg() = default;

const ChartModel& TBarChartDlg::model() const
{
    return m_canvas->model();
}

void TBarChartDlg::applyModel(const ChartModel& model)
{
    m_canvas->setModel(model);
}

// Rebuilds both measure lists for the source's current results, keeping each list's position where
// it still fits. Example: position 5 in a new list of 3 items becomes 2. An empty list gets
// min(..., -1), which means no selection.
void TBarChartDlg::AdjustLists()
{
    m_building = true;
    const FrequencyResult& r = m_source.result();
    const MeasureLists lists = measureLists(m_source.hasResults(), r.documents, r.images);
    // A list with no selection (-1) counts as position 0.
    const int bar = std::max(0, m_barList->currentIndex());
    const int pie = std::max(0, m_pieList->currentIndex());
    m_barList->clear();
    m_barList->addItems(lists.bar);
    m_pieList->clear();
    m_pieList->addItems(lists.pie);
    m_barList->setCurrentIndex(std::min(bar, int(m_barList->count()) - 1));
    m_pieList->setCurrentIndex(std::min(pie, int(m_pieList->count()) - 1));
    m_building = false;
}

void TBarChartDlg::ShowChart()
{
    if (m_building)
        return;
    m_building = true;
    const bool pie = m_pie->isChecked();
    // The two lists are kept in step. A pie copies its position to the bar list, which decides the
    // measure column below; bars move the pie list to piePositionForBar.
    if (pie)
        m_barList->setCurrentIndex(m_pieList->currentIndex());
    else
        m_pieList->setCurrentIndex(piePositionForBar(m_barList->currentIndex(), int(m_barList->count())));
    m_building = false;

    const FrequencyResult& r = m_source.result();
    // Without results, the document columns are taken to be present and the image columns absent.
    const bool documents = m_source.hasResults() ? r.documents : true;
    const bool images = m_source.hasResults() && r.images;
    const int position = std::max(0, m_barList->currentIndex());
    const int column = measureColumn(position, documents, images);

    ChartModel m = m_canvas->model();
    m.measure = m_barList->currentText();
    m.viewOthers = m_others->isChecked();
    const GridModel grid = m_source.grid();
    QList<QStringList> rowCodes;
    // For each code-list row, the item number in column 0's Qt::UserRole is matched to the result
    // rows. A virtual group yields its grouped codes and a plain code yields itself. No match
    // yields an empty list, which later disables "Retrieve" for that point.
    for (int row = 0; row < m_source.VCodeList()->rowCount(); ++row) {
        const QTableWidgetItem* item = m_source.VCodeList()->item(row, 0);
        const int index = item ? item->data(Qt::UserRole).toInt() : -1;
        QStringList codes;
        for (const FrequencyRow& f : r.rows)
            if (f.item == index)
                codes = f.isVirtualGroup ? f.groupedCodes : QStringList { f.code };
        rowCodes << codes;
    }
    double maximum = 0;
    // buildChartPoints also returns the largest value through the pointer, and applyValueAxis
    // scales the axis from it.
    m.points = buildChartPoints(grid, m_source.selectedRows(), column, m.viewOthers, rowCodes, &maximum);
    applyValueAxis(m, maximum);
    m.kind = pie ? ChartKind::Pie : m_hbar->isChecked() ? ChartKind::HorizontalBars : ChartKind::VerticalBars;
    applyMeasureTitles(m);
    // Records which layout applyMeasureTitles just used for the titles, so applyKind does not swap
    // them a second time.
    m_lastOrientation = m.kind == ChartKind::HorizontalBars ? 2 : 1; // the titles' layout
    m_canvas->setModel(m);
    applyKind();
}

// Applies the checked kind to the canvas model and shows the controls that kind uses.
void TBarChartDlg::applyKind()
{
    ChartModel m = m_canvas->model();
    if (m_pie->isChecked()) {
        m.kind = ChartKind::Pie;
        m_barList->hide();
        m_pieList->show();
        m_vertical->hide();
    } else {
        // Orientation 1 is vertical bars and 2 horizontal bars; m_lastOrientation uses the same
        // numbers.
        const int orientation = m_hbar->isChecked() ? 2 : 1;
        m.kind = orientation == 2 ? ChartKind::HorizontalBars : ChartKind::VerticalBars;
        // The value axis changes sides: the titles follow it.
        if (orientation != m_lastOrientation)
            std::swap(m.leftTitle, m.bottomTitle);
        m_lastOrientation = orientation;
        m_pieList->hide();
        m_barList->show();
        m_vertical->setVisible(orientation == 1);
        // Vertical labels apply only to vertical bars, even when the button is still checked.
        m.verticalLabels = orientation == 1 && m_vertical->isChecked();
    }
    m_canvas->setModel(m);
}

void TBarChartDlg::AsBarChartClick()
{
    // Checking again keeps the button checked and the group in step even when the call does not
    // come from a click.
    m_vbar->setChecked(true);
    applyKind();
}

void TBarChartDlg::asHBarChartClick()
{
    m_hbar->setChecked(true);
    applyKind();
}

// A pie draws from its own measure list, so the data is rebuilt through ShowChart after the pie
// list is moved to the matching position.
void TBarChartDlg::AsPieChartClick()
{
    m_pie->setChecked(true);
    m_building = true;
    m_pieList->setCurrentIndex(piePositionForBar(m_barList->currentIndex(), int(m_barList->count())));
    m_building = false;
    ShowChart();
}

void TBarChartDlg::isVerticalClick()
{
    ChartModel m = m_canvas->model();
    // The button's state counts only for vertical bars.
    m.verticalLabels = m_vertical->isChecked() && m.kind == ChartKind::VerticalBars;
    m_canvas->setModel(m);
}

void TBarChartDlg::View3DClick()
{
    ChartModel m = m_canvas->model();
    m.view3d.on = m_view3d->isChecked();
    m_canvas->setModel(m);
}

void TBarChartDlg::SpeedButton4Click()
{
    const std::optional<QString> chosen
        = tw::ui::prompts().openFile(this, tr("Open chart"), tr("Tallyweave chart (*.krt)"));
    if (!chosen || chosen->isEmpty())
        return;
    const QString name = *chosen;
    QFile f(name);
    // Files over 64 MiB are refused with the same message as a file that cannot be opened.
    if (!f.open(QIODevice::ReadOnly) || f.size() > 64 * 1024 * 1024) {
        tw::ui::MessageBox::warning(this, tr("Cannot open %1: %2").arg(name, f.errorString()));
        return;
    }
    const tw::Result<ChartModel> read = readChartFile(f.readAll());
    if (!read) {
        tw::ui::MessageBox::warning(this, read.message());
        return;
    }
    // setChecked emits no clicked signal, so the kind handlers do not run here. The buttons are
    // set to match the file, and its model goes to the canvas as read; the measure lists are not
    // touched.
    m_building = true;
    m_vbar->setChecked(read->kind == ChartKind::VerticalBars);
    m_hbar->setChecked(read->kind == ChartKind::HorizontalBars);
    m_pie->setChecked(read->kind == ChartKind::Pie);
    // Matches the layout of the titles in the file, so a later switch of orientation swaps them
    // the right way.
    m_lastOrientation = read->kind == ChartKind::HorizontalBars ? 2 : 1;
    m_view3d->setChecked(read->view3d.on);
    m_vertical->setChecked(read->verticalLabels);
    m_vertical->setVisible(read->kind == ChartKind::VerticalBars);
    m_building = false;
    m_canvas->setModel(*read);
}

void TBarChartDlg::SpeedButton2Click()
{
    SaveChartToDisk(this, m_canvas->model());
}

void TBarChartDlg::HelpBtnClick()
{
    // The chart is drawn on a fixed 800 by 600 logical size, scaled evenly to fit the page.
    // Example: a 2000 by 1400 viewport gives min(2.5, 2.333), so 2.333, and leaves part of the
    // width blank.
    tw::ui::prompts().printPreview(this, QString(), [this](QPrinter* p) {
        p->setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
        // Drawing uses its own canvas carrying a copy of the model, so the window's canvas is not
        // resized for the page.
        ChartCanvas canvas;
        canvas.setModel(m_canvas->model());
        QPainter painter(p);
        const QRectF page = painter.viewport();
        const QSizeF size(800, 600);
        const double scale = std::min(page.width() / size.width(), page.height() / size.height());
        painter.scale(scale, scale);
        canvas.paintInto(painter, QRectF(QPointF(0, 0), size));
    });
}

void TBarChartDlg::CopyAsBitmap()
{
    ChartCanvas canvas;
    canvas.setModel(m_canvas->model());
    // The bitmap has the on-screen canvas's size.
    QApplication::clipboard()->setImage(canvas.picture(m_canvas->size()));
}

void TBarChartDlg::CopyAsMetafile()
{
    ChartCanvas canvas;
    canvas.setModel(m_canvas->model());
    const QSize size = m_canvas->size();
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    {
        QPainter p(&generator);
        canvas.paintInto(p, QRectF(QPointF(0, 0), size));
    }
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("image/svg+xml"), svg.data());
    // The clipboard gets the same drawing twice, as SVG and as an enhanced metafile.
    mime->setData(QStringLiteral("image/x-emf"), chartMetafile(canvas, ChartFormat::Emf, size));
    QApplication::clipboard()->setMimeData(mime);
}

void TBarChartDlg::SpeedButton1Click()
{
    // The options dialog applies each change to the chart at once, so its result is not needed.
    TChartOptions3 options(*this, this);
    options.exec();
}

QMenu* TBarChartDlg::pointMenu(int point)
{
    // The caller owns the menu. An index out of range gives an empty menu.
    auto* menu = new QMenu(this);
    const ChartModel& m = m_canvas->model();
    if (point < 0 || point >= m.points.size())
        return menu;
    QAction* retrieve = menu->addAction(tr("Retrieve ") + m.points[point].label.toUpper() + tr(" segments..."));
    QAction* remove = menu->addAction(tr("Remove"));
    // Removing is disabled when only one point is left; removePoint refuses that case too.
    remove->setEnabled(m.points.size() > 1);
    // Points with no codes have nothing to retrieve.
    retrieve->setEnabled(!m.points[point].codes.isEmpty());
    connect(retrieve, &QAction::triggered, this, [this, point] { retrievePoint(point); });
    connect(remove, &QAction::triggered, this, [this, point] { removePoint(point); });
    return menu;
}

void TBarChartDlg::openPointMenu(int point, const QPoint& globalPosition)
{
    QMenu* menu = pointMenu(point);
    // The menu from pointMenu is freed when it closes. It pops up 15 pixels above and to the left
    // of the pointer.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPosition - QPoint(15, 15));
}

void TBarChartDlg::retrievePoint(int point)
{
    const ChartModel& m = m_canvas->model();
    if (point < 0 || point >= m.points.size())
        return;
    // Sends the point's codes joined as one check list, with the source's memo-list text.
    emit retrieveRequested(tw::coding::joinCheckList(m.points[point].codes), m_source.memoListText());
}

void TBarChartDlg::removePoint(int point)
{
    ChartModel m = m_canvas->model();
    if (point < 0 || point >= m.points.size() || m.points.size() <= 1)
        return;
    m.points.removeAt(point);
    m_canvas->setModel(m);
}

// Options dialog over a TBarChartDlg, with tabs for the value axis, titles and 3-D view. Each
// control's handler passes a change to apply, which copies the chart's model, changes it and sets
// it back, so edits show at once. Controls start from a copy of the model taken on opening; the
// font button reads the live model instead.
TChartOptions3::TChartOptions3(TBarChartDlg& chart, QWidget* parent)
    : QDialog(parent)
    , m_chart(chart)
{
    setObjectName(QStringLiteral("ChartOptions3"));
    setWindowTitle(tr("Chart options"));
    const ChartModel m = chart.model();
    const bool pie = m.kind == ChartKind::Pie;
    auto* tabs = new QTabWidget(this);

    // Value axis.
    auto* axisPage = new QWidget;
    auto* axisForm = new QFormLayout(axisPage);
    auto number = [&](double value) {
        auto* s = new QDoubleSpinBox(axisPage);
        // A wide range lets any axis value be typed, negative ones included.
        s->setRange(-1e9, 1e9);
        s->setDecimals(2);
        s->setValue(value);
        return s;
    };
    QDoubleSpinBox* minimum = number(m.valueAxis.minimum);
    QDoubleSpinBox* maximum = number(m.valueAxis.maximum);
    QDoubleSpinBox* increment = number(m.valueAxis.increment);
    auto* grid = new QCheckBox(tr("&Show grid"), axisPage);
    grid->setChecked(m.valueAxis.gridShown);
    auto* style = new QComboBox(axisPage);
    style->addItems({ tr("Solid line"), tr("Dashed line"), tr("Dotted line "), tr("Dash dot"), tr("Dash dash dot") });
    // gridStyle is an index into these five names, in this order.
    style->setCurrentIndex(m.valueAxis.gridStyle);
    axisForm->addRow(tr("Minimum"), minimum);
    axisForm->addRow(tr("Maximum"), maximum);
    axisForm->addRow(tr("Increment"), increment);
    axisForm->addRow(grid, style);
    const int axisTab
        = tabs->addTab(axisPage, m.kind == ChartKind::HorizontalBars ? tr("Bottom axis") : tr("Left Axis"));
    tabs->setTabEnabled(axisTab, !pie);
    // Any edit turns the automatic axis off. Minimum and maximum are taken only together and only
    // when the maximum is above the minimum; the increment is taken only when positive. Example:
    // minimum 10 and maximum 5 leave the old range but still turn automatic off.
    auto axisChanged = [=, this] {
        apply([=](ChartModel& x) {
            x.valueAxis.automatic = false;
            if (maximum->value() > minimum->value()) {
                x.valueAxis.minimum = minimum->value();
                x.valueAxis.maximum = maximum->value();
            }
            if (increment->value() > 0)
                x.valueAxis.increment = increment->value();
            x.valueAxis.gridShown = grid->isChecked();
            x.valueAxis.gridStyle = style->currentIndex();
        });
    };
    for (QDoubleSpinBox* s : { minimum, maximum, increment })
        connect(s, &QDoubleSpinBox::valueChanged, this, axisChanged);
    connect(grid, &QCheckBox::toggled, this, axisChanged);
    connect(style, &QComboBox::currentIndexChanged, this, axisChanged);

    // Titles.
    auto* titlePage = new QWidget;
    auto* titleLayout = new QVBoxLayout(titlePage);
    auto* which = new QHBoxLayout;
    auto* stack = new QStackedWidget(titlePage);
    const QStringList names { tr("&Top"), tr("&Bottom"), tr("&Left"), tr("&Right") };
    auto* group = new QButtonGroup(titlePage);
    // Accessors to the four titles, in the same order as the radio buttons and stacked pages, so
    // the index i ties them together.
    const std::function<ChartTitle&(ChartModel&)> titles[] = { [](ChartModel& x) -> ChartTitle& { return x.title; },
        [](ChartModel& x) -> ChartTitle& { return x.bottomTitle; },
        [](ChartModel& x) -> ChartTitle& { return x.leftTitle; },
        [](ChartModel& x) -> ChartTitle& { return x.rightTitle; } };
    for (int i = 0; i < 4; ++i) {
        auto* radio = new QRadioButton(names[i], titlePage);
        group->addButton(radio, i);
        which->addWidget(radio);
        auto* page = new QWidget;
        auto* pl = new QVBoxLayout(page);
        auto* memo = new QPlainTextEdit(page);
        // The accessors take a non-const model, so each title is read from a copy.
        ChartModel copy = m;
        memo->setPlainText(titles[i](copy).text);
        auto* font = new QPushButton(tr("Font..."), page);
        pl->addWidget(memo);
        pl->addWidget(font);
        stack->addWidget(page);
        const auto title = titles[i];
        const bool chartTitle = i == 0;
        connect(memo, &QPlainTextEdit::textChanged, this, [=, this] {
            QString text = memo->toPlainText();
            // Titles other than the chart title store line breaks as '\r'.
            if (!chartTitle)
                text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
            apply([=](ChartModel& x) { title(x).text = text; });
        });
        connect(font, &QPushButton::clicked, this, [=, this] {
            // The font dialog starts from the font now applied; an empty font string starts it
            // from a default QFont.
            ChartModel x = m_chart.model();
            QFont start;
            if (!title(x).font.isEmpty())
                start.fromString(title(x).font);
            bool ok = false;
            const QFont chosen = QFontDialog::getFont(&ok, start, this);
            if (ok)
                apply([=](ChartModel& y) { title(y).font = chosen.toString(); });
        });
    }
    group->button(0)->setChecked(true);
    // The radio button's id is its page index in the stack.
    connect(group, &QButtonGroup::idClicked, stack, &QStackedWidget::setCurrentIndex);
    titleLayout->addLayout(which);
    titleLayout->addWidget(stack);
    const int titleTab = tabs->addTab(titlePage, tr("Titles"));

    // 3-D view.
    auto* viewPage = new QWidget;
    auto* viewForm = new QFormLayout(viewPage);
    auto spin = [&](int low, int high, int value) {
        auto* s = new QSpinBox(viewPage);
        s->setRange(low, high);
        s->setValue(value);
        return s;
    };
    auto* orthogonal = new QCheckBox(tr("Orthogonal"), viewPage);
    orthogonal->setChecked(m.view3d.orthogonal);
    QSpinBox* zoom = spin(1, 100, m.view3d.zoom);
    QSpinBox* percent = spin(1, 100, m.view3d.percent);
    QSpinBox* perspective = spin(0, 100, m.view3d.perspective);
    auto* shadow = new QCheckBox(tr("Bar shadow"), viewPage);
    shadow->setChecked(m.barShadow);
    QSpinBox* width = spin(1, 100, m.barWidth);
    QSpinBox* depth = spin(1, 100, m.barDepth);
    viewForm->addRow(orthogonal);
    viewForm->addRow(tr("Zoom:"), zoom);
    viewForm->addRow(tr("3D Percent:"), percent);
    viewForm->addRow(tr("Perspective:"), perspective);
    viewForm->addRow(shadow);
    viewForm->addRow(tr("Bar width:"), width);
    viewForm->addRow(pie ? tr("Pie depth") : tr("Bar depth:"), depth);
    // The perspective setting is hidden while the view is orthogonal; viewChanged keeps it in
    // step.
    perspective->setVisible(!m.view3d.orthogonal);
    viewForm->labelForField(perspective)->setVisible(!m.view3d.orthogonal);
    shadow->setVisible(!pie);
    width->setVisible(!pie);
    viewForm->labelForField(width)->setVisible(!pie);
    const int viewTab = tabs->addTab(viewPage, tr("3D View"));
    // The 3-D tab is enabled only when the chart's 3-D view is on.
    tabs->setTabEnabled(viewTab, m.view3d.on);
    auto viewChanged = [=, this] {
        perspective->setVisible(!orthogonal->isChecked());
        viewForm->labelForField(perspective)->setVisible(!orthogonal->isChecked());
        // Every 3-D and bar field is written on each change, from the controls' current values.
        apply([=](ChartModel& x) {
            x.view3d.orthogonal = orthogonal->isChecked();
            x.view3d.zoom = zoom->value();
            x.view3d.percent = percent->value();
            x.view3d.perspective = perspective->value();
            x.barShadow = shadow->isChecked();
            x.barWidth = width->value();
            x.barDepth = depth->value();
        });
    };
    connect(orthogonal, &QCheckBox::toggled, this, viewChanged);
    connect(shadow, &QCheckBox::toggled, this, viewChanged);
    for (QSpinBox* s : { zoom, percent, perspective, width, depth })
        connect(s, &QSpinBox::valueChanged, this, viewChanged);

    // Pies open on the titles tab, since their axis tab is disabled; other kinds open on the axis
    // tab.
    tabs->setCurrentIndex(pie ? titleTab : axisTab);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* advanced = buttons->addButton(tr("Advanced chart editing"), QDialogButtonBox::RejectRole);
    QPushButton* close = buttons->addButton(tr("Close window"), QDialogButtonBox::AcceptRole);
    // Both buttons only close the dialog, one by rejecting and one by accepting.
    connect(advanced, &QPushButton::clicked, this, &QDialog::reject);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    // apply ignores changes while m_filling is set; it is cleared here once every control holds
    // its starting value.
    m_filling = false;
}

void TChartOptions3::apply(const std::function<void(ChartModel&)>& change)
{
    if (m_filling)
        return;
    // Works on a copy of the live model, so changes from the other tabs are kept.
    ChartModel m = m_chart.model();
    change(m);
    m_chart.applyModel(m);
}
