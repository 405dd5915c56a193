#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class DBMemo;
class PageNumberLabel;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class TutorialPlacement;

// The tutorial pages window: the pages of the current help subject, read and written one at a time, with
// its place and size kept in the placement file. Shown modally by the help menu.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    // ---- window lifecycle (UnitDOC.cpp)
    void FormActivate();
    void FormClose();
    void FormResize();

    // ---- pages (TutorialPages.cpp)
    void DBRichEdit1Change();
    void Incluirnovapgina1Click();
    void Excluirpginacorrente1Click();
    void BitBtn1Click();
    void BitBtn2Click();

    // ---- controls, by their names on the window
    DBMemo* DBEdit1 = nullptr;
    DBMemo* DBRichEdit1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Incluirnovapgina1 = nullptr;
    QAction* Excluirpginacorrente1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QLabel* Aviso = nullptr;
    PageNumberLabel* LabelPagina = nullptr;

    // The system beep of the 1000-character warning; tests replace it to hear it.
    std::function<void()> beep;

    // The window's outer size, frame included, as the placement file and the layout count it.
    int outerHeight() const;
    int outerWidth() const;
    void setOuterHeight(int height);
    void setOuterWidth(int width);
    QPoint outerPosition() const;
    // The frame the window manager gives the window, as the window system knows it now (none offscreen).
    QMargins frameMargins() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Each builds its controls and binds their handlers (TutorialControls.cpp).
    void buildTitle();
    void buildPageText();
    void buildPageButtons();
    void buildWarning();
    // Binds the title and the page text to DM's tutorial pages, once DM exists.
    void bindPageControls();

    TutorialPlacement readPlacement() const;
    void applyPlacement(const TutorialPlacement& placement);
    void placeFrame();
    bool isFramed() const;
    void writePlacement() const;

    void openPagesOfSubject();
    void startFirstPage();
    void enablePageButtons();

    bool activationScheduled_ = false;
    // The placement applied, to be applied again when the window manager frames the window, and the frame it
    // was applied within.
    std::unique_ptr<TutorialPlacement> placement_;
    QMargins placedWithin_;
    bool placing_ = false;
};

extern TForm2* Form2;
