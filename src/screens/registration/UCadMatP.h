#pragma once

#include <QWidget>

// The registration screen, the program's main window.
class TFormCadCaps : public QWidget {
    Q_OBJECT
public:
    explicit TFormCadCaps(QWidget* parent = nullptr);
    ~TFormCadCaps() override;

    // The create handler: size, place, then the suite settings. Ends the program when they are missing.
    void FormCreate();
};

extern TFormCadCaps* FormCadCaps;
