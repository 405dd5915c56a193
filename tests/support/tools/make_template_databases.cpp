// Builds the test template databases from the schema scripts, once per test run.
#include "TestDatabases.h"

#include "platform/db/DbError.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    try {
        TestDatabases::ensureTemplates(application.arguments().contains(QStringLiteral("--force")));
    } catch (const DbError& error) {
        std::fprintf(stderr, "template databases: %s\n", qPrintable(error.message()));
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "template databases: %s\n", error.what());
        return 1;
    }
    std::puts("template databases ready");
    return 0;
}
