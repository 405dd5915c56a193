#include "TestDatabases.h"

#include <QCoreApplication>

int runRefusedChangeTests(int argc, char** argv);

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    int failedClasses = 0;
    for (const auto run : {runRefusedChangeTests})
        failedClasses += run(argc, argv) == 0 ? 0 : 1;
    TestDatabases::dropServerCopies();
    return failedClasses;
}
