/*
 * Starts the workbench from the command line. The arguments are read under a short-lived core
 * application, so that --help and wrong arguments are dealt with before a display is needed. Only
 * then come the real application, the Workbench and its link to the BIM host. A failure on the way
 * ends the process with one message on stderr.
 */
#include "Workbench.h"
#include "host/HXVCore.h"

#include "Host/link/BimLink.h"
#include "Host/ui/MainWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>
#include <QTextStream>
#include <QTimer>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// std::exit does not unwind the stack, so the locals of main, a Workbench among them, are not
// destroyed.
[[noreturn]] void refuse(const QString& message)
{
    QTextStream(stderr) << "tdr-workbench: " << message << Qt::endl;
    std::exit(EXIT_FAILURE);
}

// Both are empty when not given.
struct CommandLine
{
    QString project;
    QString linkSocket;
};

/// Sets the system options, and gives the project to open. It needs no display, and so neither does --help.
CommandLine readCommandLine(int argc, char* argv[])
{
    // Gone on return, as Qt allows one application object at a time and main makes its own.
    const QCoreApplication app(argc, argv);
    const QCommandLineOption option(
        "option", "Set a system option, such as SilentForAll=true. May be repeated.", "KEY=VALUE");
    const QCommandLineOption link("link", "Connect to the BIM host that listens on this local socket.",
                                  "SOCKET");
    // The plug-in reads this one from the arguments itself, spelt with one dash.
    QCommandLineOption saveTo("opentdr", "", "PATH");
    // It is declared because the parser would otherwise refuse it, or take PATH for the project.
    saveTo.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineParser parser;
    parser.setApplicationDescription("Runs the rebar-detailing plug-in on a project.\n"
                                     "-opentdr PATH saves the first project that is shown to PATH.");
    // Otherwise -opentdr would be read as the short options -o, -p and so on.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addOptions({option, link, saveTo});
    parser.addPositionalArgument("PROJECT", "The .TDR4 file to open.", "[PROJECT]");
    parser.process(app);

    if (parser.positionalArguments().size() > 1)
        refuse("name one project at most; see --help");
    // The parser accepts these spellings too and no longer tells them apart, so the raw arguments
    // are searched.
    const QStringList arguments = QCoreApplication::arguments();
    if (std::any_of(arguments.begin(), arguments.end(), [](const QString& argument) {
            return argument.startsWith("--opentdr") || argument.startsWith("-opentdr=");
        }))
        refuse("write -opentdr PATH, with one dash and a blank");
    for (const QString& setting : parser.values(option)) {
        // Gives -1 without a sign and 0 without a key, as in "=true"; both are refused.
        if (setting.indexOf('=') < 1)
            refuse(QStringLiteral("--option takes KEY=VALUE, not \"%1\"").arg(setting));
        // Only the first sign splits: A=b=c sets A to b=c.
        HXVSystemOptions::getInstance()->setSysOption(setting.section('=', 0, 0), setting.section('=', 1));
    }
    return {parser.positionalArguments().value(0), parser.value(link)};
}

bool hasDisplay()
{
    // QT_QPA_PLATFORM counts as well, since a platform such as offscreen needs no display server.
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char* argv[])
{
    host::scaleToScreens();
    const CommandLine commandLine = readCommandLine(argc, argv);
    if (!hasDisplay())
        refuse("there is no display. To run without one: xvfb-run -s '-screen 0 1920x1080x24' ./run");

    const QApplication app(argc, argv);
#ifdef __SANITIZE_ADDRESS__
    __lsan_ignore_object(QApplication::primaryScreen()); // the offscreen platform never deletes it
#endif
    Workbench::setUpApplication();
    // Made after the application, and so destroyed before it, as its widgets require.
    Workbench workbench(commandLine.linkSocket);
    if (!workbench.linkResult())
        refuse(workbench.linkResult().reason());
    workbench.window().setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    workbench.window().showMaximized();
    // Runs once the event loop does. The project is captured by value because its variable ends
    // with this statement.
    if (const QString project = commandLine.project; !project.isEmpty())
        QTimer::singleShot(0, &workbench.window(),
                           [&, project] { workbench.projects().openProject(project); });
    return QApplication::exec();
}
