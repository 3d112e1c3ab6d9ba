// The window's controls with their places, looks and creation order. Later
// controls lie above earlier ones of the same parent, so the order of the
// calls here is the stacking of the window.

#include "TForm1.h"

#include "ShapeTable.h"
#include "simulation/Input.h"
#include "window/widgets/BitmapButton.h"
#include "window/widgets/Label.h"
#include "window/widgets/LcdImage.h"
#include "window/widgets/Panel.h"
#include "window/widgets/Picture.h"
#include "window/widgets/PushButton.h"
#include "window/widgets/StaticText.h"
#include "window/widgets/TextPage.h"
#include "window/widgets/ToolBar.h"
#include "window/widgets/Visibility.h"
#include "window/widgets/WindowFont.h"

#include <QImage>

namespace sekvar {

namespace {

using enum NamedColour;

// Joins a kind and a number into an object name, "Shape" and 12 into "Shape12", the form that
// controlNames() lists.
QString numbered(const char* kind, int n) { return QStringLiteral("%1%2").arg(QLatin1String(kind)).arg(n); }

// Where the information pages lie on Panel1: over the whole diagram.
constexpr QRect kPageRect(152, 8, 553, 228);

struct ButtonRow {
    int n;
    QRect geometry;
};

// The caption of the control of this name, as the simulation's inputs name it.
QString captionOf(const QString& name)
{
    const std::optional<Input> input = inputNamed(name.toStdString());
    const std::string_view caption = controlOf(*input).caption;
    return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

// The operator buttons that are children of the window, in creation order.
const ButtonRow kOperatorButtons[] = {
    {1, {184, 118, 49, 17}},   {2, {280, 118, 49, 17}},  {3, {360, 118, 49, 17}}, {4, {456, 118, 49, 17}},
    {5, {544, 118, 49, 17}},   {6, {640, 118, 49, 17}},  {7, {320, 224, 49, 17}}, {8, {320, 248, 49, 17}},
    {9, {496, 224, 49, 17}},   {10, {496, 248, 49, 17}}, {11, {184, 56, 49, 17}}, {12, {280, 56, 49, 17}},
    {13, {360, 56, 49, 17}},   {14, {456, 56, 49, 17}},  {15, {544, 56, 49, 17}}, {17, {32, 281, 145, 17}},
    {18, {240, 281, 145, 17}},
};

}  // namespace

void TForm1::addShapes(QWidget* parent, ShapeGroup group)
{
    for (const ShapeRow& row : shapeRows()) {
        if (row.group == group)
            m_shape.at(static_cast<std::size_t>(row.n)) =
                new Shape(parent, numbered("Shape", row.n), row.geometry, row.form, shapeLookRow(row.n)->fill);
    }
}

void TForm1::createMimic()
{
    auto* panel1 = m_panel[1] = new Panel(this, "Panel1", {0, 30, 865, 241}, clSilver, Panel::Bevel::Raised);

    addShapes(panel1, ShapeGroup::MimicSymbols);
    // Breaker names.
    m_label[4] = new Label(panel1, "Label4", {228, 108, 17, 13}, "W1", clSilver);
    m_label[5] = new Label(panel1, "Label5", {404, 108, 17, 13}, "W2", clSilver);
    m_label[6] = new Label(panel1, "Label6", {588, 108, 17, 13}, "W3", clSilver);
    m_label[7] = new Label(panel1, "Label7", {320, 176, 17, 13}, "W4", clSilver);
    m_label[8] = new Label(panel1, "Label8", {496, 176, 17, 13}, "W5", clSilver);
    addShapes(panel1, ShapeGroup::MimicLines);
    // The information pages, which the look hides until the toolbar asks for one.
    m_richEdit[1] = new TextPage(panel1, "RichEdit1", kPageRect, clYellow);
    m_richEdit[2] = new TextPage(panel1, "RichEdit2", kPageRect, clAqua);
    m_richEdit[3] = new TextPage(panel1, "RichEdit3", kPageRect, clLime);
    // The one operator button that belongs to the mimic panel.
    m_button[16] = new PushButton(panel1, "Button16", {640, 26, 49, 17}, captionOf(QStringLiteral("Button16")));
}

// Makes the strip under the diagram from two panels side by side: Panel3 covers x 0 to 416 and
// Panel2 starts at 419. Panel3 leaves x 25 to 391 free between its two lamps, where Button17 and
// Button18 are laid.
void TForm1::createSignalling()
{
    auto* panel3 = m_panel[3] = new Panel(this, "Panel3", {0, 273, 417, 33}, clSilver, Panel::Bevel::Raised);
    addShapes(panel3, ShapeGroup::ModeLamps);

    auto* panel2 = m_panel[2] = new Panel(this, "Panel2", {419, 273, 446, 33}, clSilver, Panel::Bevel::Raised);
    m_label[1] = new Label(panel2, "Label1", {112, 10, 186, 13}, "Sygnalizacja - Blokada automatyki SZR", clSilver);
    addShapes(panel2, ShapeGroup::BlockLamp);
}

void TForm1::createOperatorButtons()
{
    for (const ButtonRow& row : kOperatorButtons)
        m_button[static_cast<std::size_t>(row.n)] =
            new PushButton(this, numbered("Button", row.n), row.geometry, captionOf(numbered("Button", row.n)));
}

void TForm1::createFrontPanel()
{
    auto* panel5 = m_panel[5] = new Panel(this, "Panel5", {0, 308, 865, 267}, clBtnFace, Panel::Bevel::Raised);
    const qreal ratio = devicePixelRatioF();
    const auto picture = [ratio](const char* name) {
        return pictureFor(QStringLiteral(":/sekvar/%1.png").arg(QLatin1String(name)), ratio);
    };
    m_image1 = new Picture(panel5, "Image1", {0, 1, 865, 265}, picture("front-panel"));
    addShapes(panel5, ShapeGroup::Leds);
    // The keys have pictures, no captions: their names say what they do.
    m_bitBtn[1] =
        new BitmapButton(panel5, "BitBtn1", {496, 72, 60, 60}, picture("key-up"), captionOf(QStringLiteral("BitBtn1")));
    m_bitBtn[2] = new BitmapButton(panel5, "BitBtn2", {560, 136, 60, 60}, picture("key-right"),
                                   captionOf(QStringLiteral("BitBtn2")));
    m_bitBtn[3] = new BitmapButton(panel5, "BitBtn3", {496, 200, 60, 60}, picture("key-down"),
                                   captionOf(QStringLiteral("BitBtn3")));
    m_bitBtn[4] = new BitmapButton(panel5, "BitBtn4", {432, 136, 60, 60}, picture("key-left"),
                                   captionOf(QStringLiteral("BitBtn4")));
    createLcd(panel5);
}

// Stacks the display in three layers: the image that carries the drawn text, the small mimic, and
// the breaker names. The image fills the whole panel, so it must be created first. The upper
// layers would cover the text of the settings pages, and so ShowLcdPage and its companions hide
// them there.
void TForm1::createLcd(QWidget* parent)
{
    auto* panel4 = m_panel[4] = new Panel(parent, "Panel4", {96, 89, 289, 97}, clGreen, Panel::Bevel::None);
    m_image2 = new LcdImage(panel4, "Image2", {0, 0, 289, 97});
    m_image2->setAccessibleName(tr("Wyświetlacz"));

    addShapes(panel4, ShapeGroup::LcdMimic);

    // Breaker names, above the shapes.
    const QPoint labelPoints[] = {{30, 27}, {115, 27}, {198, 27}, {96, 71}, {181, 71}};
    // The number of a label is also its breaker's, so StaticText4 reads "W4" and takes the fourth
    // point, labelPoints[3]. ShowLcdBlockStatus relies on this when it hides labels 4 and 5.
    for (int n = 1; n <= 5; ++n)
        m_staticText[static_cast<std::size_t>(n)] = new StaticText(
            panel4, numbered("StaticText", n), labelPoints[n - 1], QStringLiteral("W%1").arg(n), lcdLabelFont());
}

void TForm1::createToolBar()
{
    m_toolBar1 = new ToolBar(this, "ToolBar1", {0, 0, 866, 28});
    m_speedButton[1] =
        m_toolBar1->addButton("SpeedButton1", {0, 2, 145, 25}, captionOf(QStringLiteral("SpeedButton1")));
    m_speedButton[2] =
        m_toolBar1->addButton("SpeedButton2", {145, 2, 144, 25}, captionOf(QStringLiteral("SpeedButton2")));
    m_speedButton[3] =
        m_toolBar1->addButton("SpeedButton3", {289, 2, 145, 25}, captionOf(QStringLiteral("SpeedButton3")));
    m_speedButton[4] =
        m_toolBar1->addButton("SpeedButton4", {434, 2, 145, 25}, captionOf(QStringLiteral("SpeedButton4")));
}

// Needs all the controls it lists to exist already. Button16 follows Button18 here, and the pages
// come between the operator buttons and the front-panel keys.
void TForm1::setFocusOrder()
{
    QWidget* order[] = {m_button[1],   m_button[2],  m_button[3],  m_button[4],   m_button[5],
                        m_button[6],   m_button[7],  m_button[8],  m_button[9],   m_button[10],
                        m_button[11],  m_button[12], m_button[13], m_button[14],  m_button[15],
                        m_button[17],  m_button[18], m_button[16], m_richEdit[1], m_richEdit[2],
                        m_richEdit[3], m_bitBtn[1],  m_bitBtn[2],  m_bitBtn[3],   m_bitBtn[4]};
    // Each call puts one control right after its predecessor, so the pairs must be linked from
    // front to back: Button1 to Button2 first, BitBtn3 to BitBtn4 last.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

}  // namespace sekvar
