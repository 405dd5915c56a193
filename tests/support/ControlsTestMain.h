#pragma once

#include "platform/ui/ControlEvents.h"

#include <QApplication>
#include <QtTest>

// The main of a test class that builds controls without the program: as QTEST_MAIN, plus the key routing
// and focus tracking the program's start-up installs.
#define CONTROLS_TEST_MAIN(TestObject)                                                                                 \
    int main(int argc, char** argv) {                                                                                  \
        QApplication application(argc, argv);                                                                          \
        application.setAttribute(Qt::AA_Use96Dpi, true);                                                               \
        ControlEvents::install();                                                                                      \
        TestObject test;                                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
