/*
 * Runs each field test class in turn under one QApplication, passing each the same arguments. It
 * returns the number of classes whose run returned nonzero, so zero means every class passed.
 */
#include <QApplication>

int runFieldRulesTests(int argc, char** argv);
int runPriceCalculationTests(int argc, char** argv);
int runLotPickerTests(int argc, char** argv);
int runSupplierPickerTests(int argc, char** argv);
int runDuplicateDescriptionTests(int argc, char** argv);
int runExpiredLotTests(int argc, char** argv);

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    int failedClasses = 0;
    for (const auto run : {runFieldRulesTests, runPriceCalculationTests, runLotPickerTests, runSupplierPickerTests,
                           runDuplicateDescriptionTests, runExpiredLotTests})
        failedClasses += run(argc, argv) == 0 ? 0 : 1;
    return failedClasses;
}
