/*
 * Runs the text, files and message-box test classes in turn under one QApplication, and returns
 * how many of the classes failed (0 when all pass).
 */
#include <QApplication>

int runTextTests(int argc, char** argv);
int runFilesTests(int argc, char** argv);
int runMessageBoxesTests(int argc, char** argv);

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Vorlanx test"));
    int failedClasses = 0;
    for (const auto run : {runTextTests, runFilesTests, runMessageBoxesTests})
        failedClasses += run(argc, argv) == 0 ? 0 : 1;
    return failedClasses;
}
