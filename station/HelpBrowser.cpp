#include "HelpBrowser.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace sekvar {

namespace {

const QString kReadme = QStringLiteral("README.md");
constexpr int kWidestPicture = 640;

bool isMarkdown(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QStringLiteral("md") || suffix == QStringLiteral("markdown");
}

// The whole file as text, or why it cannot be shown.
QString readWhole(const QString& path, bool* ok)
{
    QFile file(path);
    *ok = false;
    if (!file.open(QIODevice::ReadOnly))
        return HelpView::tr("Nie można otworzyć pliku %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return HelpView::tr("Nie można odczytać pliku %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return HelpView::tr("Plik %1 nie jest tekstem UTF-8.").arg(QDir::toNativeSeparators(path));
    *ok = true;
    return text;
}

}  // namespace

QString helpFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' + QStringLiteral(SEKVAR_HELP_FROM_BIN));
}

QString headingAnchor(const QString& heading)
{
    QString anchor;
    for (const QChar c : heading.trimmed()) {
        if (c.isLetterOrNumber())
            anchor += c.toLower();
        else if (c == u' ' || c == u'-')
            anchor += u'-';
        else if (c == u'_')
            anchor += c;
    }
    return anchor;
}

HelpView::HelpView(QString folder, QWidget* parent)
    : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("helpView"));
    setAccessibleName(tr("Treść podręcznika"));
    setOpenLinks(true);
    setOpenExternalLinks(true);
    setSearchPaths({folder});
}

QVariant HelpView::loadResource(int type, const QUrl& name)
{
    if (type == QTextDocument::ImageResource) {
        // A screenshot as wide as the text at most, so that the text needs no sideways scrolling.
        const QVariant loaded = QTextBrowser::loadResource(type, name);
        QImage picture =
            loaded.typeId() == QMetaType::QByteArray ? QImage::fromData(loaded.toByteArray()) : loaded.value<QImage>();
        if (picture.width() > kWidestPicture)
            picture = picture.scaledToWidth(kWidestPicture, Qt::SmoothTransformation);
        return picture;
    }
    if (type != QTextDocument::MarkdownResource && type != QTextDocument::HtmlResource)
        return QTextBrowser::loadResource(type, name);
    bool ok = false;
    const QString text = readWhole(name.toLocalFile(), &ok);
    if (!ok)
        return type == QTextDocument::MarkdownResource
                   ? QStringLiteral("# %1\n\n%2").arg(tr("Podręcznik niedostępny"), text)
                   : text.toHtmlEscaped();
    return text;
}

// A link to a shipped document opens it here; any other link is the
// desktop's to open, and a file the program does not ship is not followed.
void HelpView::doSetSource(const QUrl& name, QTextDocument::ResourceType type)
{
    const QUrl resolved = source().isValid() ? source().resolved(name) : name;
    if (!resolved.isLocalFile()) {
        QDesktopServices::openUrl(resolved);
        return;
    }
    const QString path = resolved.toLocalFile();
    if (!path.isEmpty() && !isMarkdown(path)) {
        if (QFileInfo(path).isFile())
            QDesktopServices::openUrl(resolved);
        return;
    }
    QUrl page = resolved;
    page.setFragment({});
    const bool sameDocument = source().adjusted(QUrl::RemoveFragment) == page;
    QTextBrowser::doSetSource(page, isMarkdown(path) ? QTextDocument::MarkdownResource : type);
    if (!sameDocument)
        anchorHeadings();
    if (resolved.hasFragment())
        scrollToAnchor(resolved.fragment());
}

// Markdown gives a heading no anchor: each is given the one the README's links use.
void HelpView::anchorHeadings()
{
    m_headings.clear();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 0)
            continue;
        const QString anchor = headingAnchor(block.text());
        QTextCursor cursor(block);
        cursor.setPosition(block.position());
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setAnchor(true);
        format.setAnchorNames({anchor});
        cursor.mergeCharFormat(format);
        if (level == 2 || level == 3)
            m_headings.push_back({level, block.text(), anchor});
    }
    emit headingsChanged();
}

HelpBrowser::HelpBrowser(const QString& folder, QWidget* parent)
    : QDialog(parent)
    , m_view(new HelpView(folder))
    , m_contents(new QTreeWidget)
{
    setObjectName(QStringLiteral("HelpBrowser"));
    setWindowTitle(tr("Podręcznik"));
    m_contents->setObjectName(QStringLiteral("helpContents"));
    m_contents->setAccessibleName(tr("Spis treści"));
    m_contents->setHeaderHidden(true);
    m_contents->setRootIsDecorated(true);
    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(m_contents);
    splitter->addWidget(m_view);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 3);
    splitter->setSizes({260, 740});
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    auto* back = buttons->addButton(tr("&Wstecz"), QDialogButtonBox::ActionRole);
    back->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
    layout->addWidget(buttons);
    resize(1000, 700);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(back, &QPushButton::clicked, m_view, &QTextBrowser::backward);
    connect(m_view, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(m_view, &HelpView::headingsChanged, this, &HelpBrowser::showContents);
    connect(m_contents, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { m_view->scrollToAnchor(item->data(0, Qt::UserRole).toString()); });
    connect(m_contents, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { m_view->scrollToAnchor(item->data(0, Qt::UserRole).toString()); });
}

void HelpBrowser::showSection(const QString& anchor)
{
    QUrl readme = QUrl::fromLocalFile(QDir(m_view->searchPaths().value(0)).filePath(kReadme));
    if (!anchor.isEmpty())
        readme.setFragment(anchor);
    m_view->setSource(readme);
    if (anchor.isEmpty())
        m_view->verticalScrollBar()->setValue(0);
    // The contents show where the text is.
    m_contents->setCurrentItem(nullptr);
    for (QTreeWidgetItemIterator item(m_contents); *item; ++item) {
        if ((*item)->data(0, Qt::UserRole).toString() == anchor)
            m_contents->setCurrentItem(*item);
    }
}

void HelpBrowser::showContents()
{
    m_contents->clear();
    QTreeWidgetItem* section = nullptr;
    for (const HelpView::Heading& heading : m_view->headings()) {
        auto* item = heading.level == 3 && section ? new QTreeWidgetItem(section) : new QTreeWidgetItem(m_contents);
        item->setText(0, heading.text);
        item->setData(0, Qt::UserRole, heading.anchor);
        if (heading.level == 2)
            section = item;
    }
    m_contents->expandAll();
}

}  // namespace sekvar
