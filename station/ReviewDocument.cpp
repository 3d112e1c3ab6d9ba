#include "ReviewDocument.h"

#include "cli/OutputFile.h"
#include "diagram/QtPainter.h"
#include "diagram/ReviewDiagram.h"
#include "exercises/Review.h"
#include "exercises/ReviewDiagrams.h"
#include "exercises/ReviewPage.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace sekvar {

namespace {

// The PDF's geometry, in points (1/72 in).
constexpr int kDpi = 300;
constexpr double kPoint = kDpi / 72.0;  // device pixels a point
constexpr double kMarginMm = 12;
constexpr double kBodyPt = 10;        // the text's own size; the review's headings are larger
constexpr double kSmallestPt = 9;     // no text of the diagram smaller on paper
constexpr double kFooterPt = 24;      // the page number's band at the foot of each page
constexpr double kScreenScale = 1.5;  // pixels a diagram unit on screen

const QString kFontFamily = QStringLiteral("DejaVu Sans");

std::optional<RunComparison> comparisonOf(const ReviewSources& review)
{
    if (!review.model)
        return std::nullopt;
    return compareRuns(review.monitor, review.recorder, *review.model);
}

// The review's text without its diagram, and the diagram's parts, with the
// model's run beside the trainee's when `comparison` is given.
QString reviewHtmlWithoutDiagram(const ReviewSources& review, const RunComparison* comparison)
{
    return QString::fromStdString(reviewHtml(review.monitor, review.sitting, {}, comparison));
}

std::vector<diagram::TimingDiagram> diagramsOf(const ReviewSources& review, const RunComparison* comparison)
{
    return reviewDiagrams(review.monitor, review.recorder, comparison);
}

// Where the diagram's pictures go in a rich text page: before its end.
QString withPictures(QString html, const QStringList& names)
{
    QString pictures =
        QStringLiteral("<h2>%1</h2>").arg(QString::fromUtf8(kDiagramHeading.data(), kDiagramHeading.size()));
    for (const QString& name : names)
        pictures += QStringLiteral("<p><img src=\"%1\"/></p>").arg(name);
    const qsizetype end = html.lastIndexOf(QStringLiteral("</body>"));
    html.insert(end < 0 ? html.size() : end, pictures);
    return html;
}

class PdfPages {
public:
    PdfPages(QPdfWriter& writer, int count)
        : m_writer(writer)
        , m_painter(&writer)
        , m_area(writer.pageLayout().paintRectPixels(kDpi))
        , m_count(count)
    {}

    QPainter& painter() { return m_painter; }
    // The room above the page number, from the paint area's top left corner.
    QSizeF room() const { return {double(m_area.width()), m_area.height() - kFooterPt * kPoint}; }

    // Ends the page with its number and starts the next.
    void endPage(bool last)
    {
        ++m_page;
        QFont font(kFontFamily);
        font.setPointSizeF(kBodyPt);
        m_painter.setFont(font);
        m_painter.setPen(Qt::black);
        const QRectF foot(0, room().height(), room().width(), kFooterPt * kPoint);
        m_painter.drawText(foot, Qt::AlignHCenter | Qt::AlignBottom,
                           QString::fromStdString(pageNumberText(m_page, m_count)));
        if (!last)
            m_writer.newPage();
    }

private:
    QPdfWriter& m_writer;
    QPainter m_painter;
    QRect m_area;
    int m_count;
    int m_page = 0;
};

// A heading never ends a page: one with less than kKeptLines lines of room
// beneath it starts the next page, and the pages are laid out again.
constexpr double kKeptLines = 3;

void keepHeadingsWithWhatFollows(QTextDocument& document)
{
    const double pageHeight = document.pageSize().height();
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0)
            continue;
        const QRectF box = layout->blockBoundingRect(block);
        const double pageEnd = (std::floor(box.top() / pageHeight) + 1) * pageHeight;
        const double line =
            QFontMetricsF(block.charFormat().font(), document.documentLayout()->paintDevice()).lineSpacing();
        if (pageEnd - box.bottom() >= kKeptLines * line)
            continue;
        QTextCursor cursor(block);
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor.setBlockFormat(format);  // lays out again what follows
    }
}

void paintTextPage(QPainter& painter, QTextDocument& document, int page, QSizeF room)
{
    painter.save();
    painter.translate(0, -page * room.height());
    document.drawContents(&painter, QRectF(QPointF(0, page * room.height()), room));
    painter.restore();
}

// A part of the diagram across the page, as large as the page's room lets
// it be, its smallest text raised to kSmallestPt on paper.
void paintDiagramPage(QPainter& painter, diagram::TimingDiagram part, QSizeF room)
{
    const double scale = std::min(room.width() / part.width, room.height() / part.height);
    diagram::raiseSmallLabels(part, std::ceil(kSmallestPt * kPoint / scale));
    painter.save();
    painter.scale(scale, scale);
    diagram::paintTimingDiagram(painter, part);
    painter.restore();
}

}  // namespace

QByteArray reviewPdf(const ReviewSources& review)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kDpi);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
    writer.setTitle(QString::fromStdString("Ocena ćwiczenia: " + review.monitor.exercise().title));
    writer.setCreator(QString::fromStdString("sekvar-simulator " + review.sitting.version));

    QTextDocument document;
    document.documentLayout()->setPaintDevice(&writer);
    QFont body(kFontFamily);
    body.setPointSizeF(kBodyPt);
    document.setDefaultFont(body);
    document.setDocumentMargin(0);
    const auto comparison = comparisonOf(review);
    const RunComparison* compared = comparison ? &*comparison : nullptr;
    document.setHtml(reviewHtmlWithoutDiagram(review, compared));
    const std::vector<diagram::TimingDiagram> parts = diagramsOf(review, compared);

    const QRect area = writer.pageLayout().paintRectPixels(kDpi);
    const QSizeF room(area.width(), area.height() - kFooterPt * kPoint);
    document.setPageSize(room);
    keepHeadingsWithWhatFollows(document);
    // Laid out again whole: after a page break is set on a heading, a page
    // drawn on its own leaves out the blocks between the tables that follow.
    document.markContentsDirty(0, document.characterCount());
    const int textPages = document.pageCount();
    const int pages = textPages + static_cast<int>(parts.size());
    PdfPages pdf(writer, pages);
    for (int page = 0; page < textPages; ++page) {
        paintTextPage(pdf.painter(), document, page, room);
        pdf.endPage(page + 1 == pages);
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        paintDiagramPage(pdf.painter(), parts[i], room);
        pdf.endPage(i + 1 == parts.size());
    }
    pdf.painter().end();
    return bytes;
}

std::string reviewHtmlPage(const ReviewSources& review)
{
    return reviewHtmlPage(review.monitor, review.recorder, review.sitting, review.model);
}

QString reviewForScreen(QTextDocument& document, const ReviewSources& review)
{
    const auto comparison = comparisonOf(review);
    const RunComparison* compared = comparison ? &*comparison : nullptr;
    QStringList names;
    for (const diagram::TimingDiagram& part : diagramsOf(review, compared)) {
        // Drawn at twice its size and shown at one pixel a unit: sharp on a screen of any density.
        QImage image(static_cast<int>(part.width * kScreenScale), static_cast<int>(part.height * kScreenScale),
                     QImage::Format_RGB32);
        image.setDevicePixelRatio(kScreenScale);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        diagram::paintTimingDiagram(painter, part);
        painter.end();
        names << QStringLiteral("sekvar:diagram-%1.png").arg(names.size() + 1);
        document.addResource(QTextDocument::ImageResource, QUrl(names.back()), image);
    }
    return withPictures(reviewHtmlWithoutDiagram(review, compared), names);
}

std::optional<ReviewFormat> reviewFormatOf(const std::string& path)
{
    const QString name = QString::fromStdString(path).toLower();
    if (name.endsWith(QStringLiteral(".pdf")))
        return ReviewFormat::Pdf;
    if (name.endsWith(QStringLiteral(".html")) || name.endsWith(QStringLiteral(".htm")))
        return ReviewFormat::Html;
    return std::nullopt;
}

std::optional<std::string> saveReview(const std::string& path, ReviewFormat format, const ReviewSources& review)
{
    const std::string content = format == ReviewFormat::Pdf ? reviewPdf(review).toStdString() : reviewHtmlPage(review);
    return cli::writeOutputFile(path, content);
}

}  // namespace sekvar
