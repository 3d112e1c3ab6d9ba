#pragma once

#include <QDialog>
#include <QTextBrowser>

class QTreeWidget;

namespace sekvar {

// The folder of the documents the program ships: the README, the documents
// it links and its pictures, installed beside the program (the relative
// place is SEKVAR_HELP_FROM_BIN, set by the build; the build tree has the
// same layout, so a program run from it finds its own copy).
QString helpFolder();

// The anchor of a heading, as the README's own links name it: lower case,
// spaces as '-', other punctuation left out ("Backtrack: the time line" is
// "backtrack-the-time-line").
QString headingAnchor(const QString& heading);

// Shows the shipped Markdown documents from `folder`: each heading an anchor
// its links can reach, a link to another shipped document opening it, and a
// link out of the program left to the desktop. A file is read whole and must
// be UTF-8; one that cannot be read shows why, in place of its text.
class HelpView : public QTextBrowser {
    Q_OBJECT

public:
    explicit HelpView(QString folder, QWidget* parent = nullptr);

    // The headings of the document shown, level 2 and 3, with their anchors.
    struct Heading {
        int level;
        QString text;
        QString anchor;
    };
    const QList<Heading>& headings() const { return m_headings; }

    QVariant loadResource(int type, const QUrl& name) override;

signals:
    // A document was shown and its headings anchored.
    void headingsChanged();

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

private:
    void anchorHeadings();

    QList<Heading> m_headings;
};

// "Podręcznik": the README and the documents it links, with their headings
// as a list of contents beside the text.
class HelpBrowser : public QDialog {
    Q_OBJECT

public:
    explicit HelpBrowser(const QString& folder, QWidget* parent = nullptr);

    // Shows the README at the heading `anchor` ("exercises"), or from its top when empty.
    void showSection(const QString& anchor);

    HelpView* view() const { return m_view; }

private:
    void showContents();

    HelpView* m_view;
    QTreeWidget* m_contents;
};

}  // namespace sekvar
