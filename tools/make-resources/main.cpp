// sekvar-make-resources: draws the bitmaps used by the simulator window
// (controller front panel, the four arrow keys) and the application icon
// in every size it is installed in.
// The front panel and the keys are also drawn at twice the size ("@2x"),
// from the same drawing scaled by the painter, for screens with a device
// pixel ratio above 1.
//
// Usage: sekvar-make-resources OUTDIR
//
// The drawing is fully deterministic, so running the tool again must give
// byte-identical files; the ctest "resources_regenerate_identically" relies
// on that to keep the committed pictures in step with this source.

#include "Drawing.h"
#include "Pictures.h"
#include "cli/Console.h"
#include "cli/Quote.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>

#include <optional>
#include <stdexcept>
#include <string>

namespace {

using namespace sekvar::pictures;

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr sekvar::cli::Program kProgram{
    .name = "sekvar-make-resources",
    .synopsis = "OUTDIR",
    .summary = "Draws the simulator's pictures (front panel, arrow keys, icon in PNG and SVG)\n"
               "into the folder OUTDIR, making it if needed; the same program always draws\n"
               "the same bytes.",
    .operands = 1,
    .epilog = "Exit status: 0 when every picture was written; 1 when one could not be drawn\n"
              "or written; 2 for a bad option or an unusable OUTDIR.",
};

QDir outputDirectory(const std::string& operand)
{
    const QString path = QString::fromLocal8Bit(operand);
    if (!QDir().mkpath(path))
        throw UsageError("cannot create folder " + sekvar::cli::quotePath(operand));
    const QFileInfo info(path);
    if (!info.isDir() || !info.isWritable())
        throw UsageError("folder " + sekvar::cli::quotePath(operand) + " is not writable");
    return QDir(path);
}

void writeAll(const QDir& outDir)
{
    requireFont();
    for (const int scale : {1, 2}) {
        save(withPalette(frontPanel(scale)), outDir, scaledName("front-panel.png", scale));
        for (const KeyPicture& key : kKeyPictures)
            save(arrowKey(key, scale), outDir, scaledName(key.fileName, scale));
    }
    // The icon in the sizes the desktop's icon theme holds.
    for (const IconPicture& picture : kIconPictures)
        save(icon(picture.scale), outDir, picture.fileName);
    saveFile(iconSvg(), outDir, kIconSvgName);
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace sekvar;
    cli::Console console(kProgram);
    // Arguments are checked before Qt starts, so a usage error prints
    // nothing but its own lines, and Qt never sees OUTDIR (a folder named
    // like "-style" would be eaten).
    const std::optional<cli::Arguments> arguments = console.readCommandLine(argc, argv);
    if (!arguments)
        return console.exitStatus();
    QDir outDir;
    try {
        outDir = outputDirectory(arguments->operands().front());
    } catch (const UsageError& error) {
        return console.fail(error.what(), cli::kBadUsage);
    }
    cli::PrivateRuntimeFolder runtime;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    runtime.remove();
    try {
        writeAll(outDir);
    } catch (const std::exception& error) {
        return console.fail(error.what(), cli::kFailed);
    }
    return console.finish(0);
}
