// Seeds the demo: its two databases, the settings file beside the program, and a user for the account running it.
#include "demo/DemoDatabases.h"
#include "demo/DemoSettings.h"
#include "demo/DemoUser.h"
#include "demo/Note.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/text/Win1252.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace {

// What the command line asks for; the password is kept as Latin-1 bytes, the form DemoUser::store
// takes.
struct Options {
    bool reset = false;
    QString mainFile;
    QString tutorialFile;
    QString settingsFile;
    QByteArray password;
    QString scriptsFolder;
};

Options parse(const QCoreApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Creates the demo databases, settings and user."));
    parser.addHelpOption();
    const QCommandLineOption reset(QStringLiteral("reset"), QStringLiteral("Rebuild both databases from scratch."));
    const QCommandLineOption mainDatabase(QStringLiteral("main-database"),
                                          QStringLiteral("The main database file on the local server."),
                                          QStringLiteral("file"));
    const QCommandLineOption tutorial(QStringLiteral("tutorial-database"),
                                      QStringLiteral("The tutorial database file."), QStringLiteral("file"));
    const QCommandLineOption settings(QStringLiteral("settings"), QStringLiteral("The QUINTARA.INI to write."),
                                      QStringLiteral("file"));
    // Without --password the user gets 1234, which fits the 1-to-6-character limit that
    // DemoUser::store checks.
    const QCommandLineOption password(QStringLiteral("password"), QStringLiteral("The demo user's password."),
                                      QStringLiteral("text"), QStringLiteral("1234"));
    // The default folder is fixed when the program is built, through VORLANX_SCRIPTS_DIR.
    const QCommandLineOption scripts(QStringLiteral("scripts"), QStringLiteral("The folder of the schema scripts."),
                                     QStringLiteral("folder"), QStringLiteral(VORLANX_SCRIPTS_DIR));
    parser.addOptions({reset, mainDatabase, tutorial, settings, password, scripts});
    parser.process(application);
    // The three file paths have no default: if any is missing, showHelp prints the usage and ends
    // the process with status 1, so seed never sees an empty path.
    for (const QCommandLineOption& required : {mainDatabase, tutorial, settings})
        if (!parser.isSet(required))
            parser.showHelp(1);
    // The braces fill Options in member order: reset, main, tutorial, settings, password, scripts.
    return {parser.isSet(reset),    parser.value(mainDatabase),        parser.value(tutorial),
            parser.value(settings), parser.value(password).toLatin1(), parser.value(scripts)};
}

// The databases must exist before the user rows go into the main one; the settings are written
// between, so a failed write leaves databases but no user.
void seed(const Options& options) {
    const DemoDatabases databases(options.scriptsFolder, options.mainFile, options.tutorialFile);
    // Under --reset both are dropped first, so createMissing finds neither file and builds both.
    if (options.reset)
        databases.remove();
    databases.createMissing();
    DemoSettings::write(options.settingsFile);
    Connection main;
    databases.configureMain(main);
    // The rows are written with update or insert, so running the demo again on the same account
    // rewrites them instead of adding more.
    const QByteArray user = DemoUser::store(main, options.password);
    note(QStringLiteral("log in as ") + Win1252::toUnicode(user) + QStringLiteral(" with the password ") +
         QString::fromLatin1(options.password));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    try {
        seed(parse(application));
    } catch (const DbError& error) {
        std::fprintf(stderr, "demo: %s\n", qPrintable(error.message()));
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "demo: %s\n", error.what());
        return 1;
    }
    return 0;
}
