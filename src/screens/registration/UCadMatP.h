#pragma once

#include "data/RecordScreen.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QWidget>
#include <functional>
#include <vector>

class ClientDataSet;
class DBComboBox;
class DBEdit;
class DBGrid;
class DBMemo;
class DBNavigator;
class QAction;
class QColor;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

// The registration screen, the program's main window: the current component of the list, the button
// bar, and every side panel, hidden at rest. Each panel's controls and handlers are defined in the file
// of its panel (LoginPanel, FieldRules, PriceCalculation, LotPicker, SupplierPicker, TableView,
// TechnicalSheet, HelpSubjects, NameSearch, SynonymPanel, ScannedLot).
class TFormCadCaps : public QWidget, public RecordScreen {
    Q_OBJECT
public:
    explicit TFormCadCaps(QWidget* parent = nullptr);
    ~TFormCadCaps() override;

    // ---- window lifecycle (UCadMatP.cpp)
    void FormCreate();
    // Binds the data-aware controls to DM's data sources, once DM exists (MainPanel.cpp).
    void bindDataSources();
    void FormActivate();
    void FormClose();
    void BotFecharCompClick();

    // ---- switching routines (UCadMatP.cpp)
    void DisableCommandButtons() override;
    void EnableCommandButtons() override;
    void LockDataFields() override;
    void UnlockDataFields() override;
    bool mainPanelVisible() const override;
    bool descriptionUsable() const override;
    void focusDescription() override;
    void awaitDescription() override;
    QByteArray descriptionText() const override;
    void setDescriptionText(const QByteArray& text) override;
    QByteArray codeText() const override;

    // ---- login (CheckUserLogin.cpp)
    void CheckUserLogin();
    void EditNomeExit();
    void EditNomeKeyPress(QChar& key);
    void EditSenhaUKeyPress(QChar& key);
    void BotOkSenhaClick();
    void BotCancSenhaClick();

    // ---- description field (DescriptionField.cpp)
    void DBEdit1Enter();
    void DBEdit1KeyPress(QChar& key);
    void DBEdit1Exit();

    // ---- field rules (FieldRules.cpp)
    void DBEdit50KeyPress(QChar& key);
    void DBCBGrupoKeyPress(QChar& key);
    void DBCBGrupoEnter();
    void DBCBGrupoExit();
    void DBEditUnidKeyPress(QChar& key);
    void DBEditUnidExit();
    void DBEdit2KeyPress(QChar& key);
    void DBEdit2Enter();
    void DBEdit5KeyPress(QChar& key);
    void DBEdit5Enter();
    void DBEditFornecedorKeyPress(QChar& key);
    void DBECValidadeKeyPress(QChar& key);
    void DBEditValidadeProdManipKeyPress(QChar& key);
    void DBEditValidadeProdManipEnter();
    void DBEditValidadeProdManipExit();
    void DBEdit3KeyPress(QChar& key);
    void DBEdit3Enter();
    void DBEdit3Exit();
    void DBEdit4KeyPress(QChar& key);
    void DBEdit4Enter();
    void DBEdit4Exit();

    // ---- cost and prices (PriceCalculation.cpp)
    void DBEdit2Exit();
    void ComputePrices();

    // ---- lots (LotPicker.cpp)
    void DBEdit5Exit();
    void BitBtn1Click();
    void BitBtn8Click();
    void GradeCompraKeyPress(QChar& key);

    // ---- scanned lot labels (ScannedLot.cpp)
    void acceptScannedLabels();
    QByteArray lotInField();
    void checkScannedExpiry(const ClientDataSet& lots);

    // ---- suppliers (SupplierPicker.cpp)
    void DBEditFornecedorExit();
    void DBGridPesqFornecKeyPress(QChar& key);
    void DBGridPesqFornecKeyDown(int key, bool& handled);
    void BitBtn3Click();
    void BitBtn9Click();

    // ---- table view and technical sheet (TableView.cpp, TechnicalSheet.cpp)
    void botgradecompClick();
    void BitBtn13Click();
    void BotFichaTecClick();
    void BotFecharFTClick();
    void BotImprimirFTClick();
    void BotExportarClick();

    // ---- name search (NameSearch.cpp)
    void BotPesqcompClick();
    void NomeComponenteKeyPress(QChar& key);
    void SearchByName();
    void AceitaCompClick();
    void AbandonaPesqCompClick();
    void GradeCompNomesKeyPress(QChar& key);
    void BitBtn10Click();
    void BitBtn11Click();

    // ---- synonyms (SynonymPanel.cpp)
    void botsinonimosClick();
    void GradeSinonimosKeyPress(QChar& key);
    void SaveSynonym();
    void BotFechSinonClick();

    // ---- help (HelpSubjects.cpp; the menu item opening the tutorial in HelpMenu.cpp)
    void ManualdeOperao1Click();

    // ---- the screen's keys (ScreenKeys.cpp)
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers, bool& handled);

    // ---- controls, by their names on the screen
    QFrame* PainelComponentes = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* ManualdeOperao1 = nullptr;

    DBNavigator* DBNavigator1 = nullptr;
    QPushButton* botgradecomp = nullptr;
    QPushButton* botsinonimos = nullptr;
    QPushButton* BotPesqcomp = nullptr;
    QPushButton* BotFichaTec = nullptr;
    QPushButton* BotFecharComp = nullptr;

    DBEdit* DBEdit1 = nullptr;
    DBEdit* DBEdit50 = nullptr;
    DBComboBox* DBCBGrupo = nullptr;
    DBEdit* DBEditUnid = nullptr;
    DBEdit* DBEdit2 = nullptr;
    DBEdit* DBEdit5 = nullptr;
    DBEdit* DBEditFornecedor = nullptr;
    DBEdit* DBECValidade = nullptr;
    DBEdit* DBEditValidadeProdManip = nullptr;
    DBEdit* DBEdit3 = nullptr;
    DBEdit* DBEdit4 = nullptr;

    QFrame* PainelLogin = nullptr;
    QLabel* Panel48 = nullptr;
    QFrame* Bevel10 = nullptr;
    QLabel* Label216 = nullptr;
    QLabel* Label217 = nullptr;
    QLineEdit* EditNome = nullptr;
    QLineEdit* EditSenhaU = nullptr;
    QPushButton* BotOkSenha = nullptr;
    QPushButton* BotCancSenha = nullptr;

    QFrame* pnlTabelaComp = nullptr;
    DBGrid* GradeComponentes = nullptr;
    QPushButton* BitBtn13 = nullptr;
    QPushButton* BotExportar = nullptr;

    QFrame* PainelFichaTecnica = nullptr;
    DBMemo* DBFichaTec = nullptr;
    QPushButton* BotFecharFT = nullptr;
    QPushButton* BotImprimirFT = nullptr;

    QFrame* PainelCompras = nullptr;
    DBGrid* GradeCompra = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn8 = nullptr;

    QFrame* PanelPesqFornec = nullptr;
    DBGrid* DBGridPesqFornec = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn9 = nullptr;

    QFrame* Panel9 = nullptr;
    QLineEdit* NomeComponente = nullptr;
    QFrame* PainelPesqComp = nullptr;
    DBGrid* GradeCompNomes = nullptr;
    QPushButton* AceitaComp = nullptr;
    QPushButton* AbandonaPesqComp = nullptr;
    QFrame* PainelPesqSino = nullptr;
    DBGrid* GradeSinoNomes = nullptr;
    QPushButton* BitBtn10 = nullptr;
    QPushButton* BitBtn11 = nullptr;

    QFrame* PainelSinonimos = nullptr;
    DBGrid* GradeSinonimos = nullptr;
    QPushButton* BotFechSinon = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Each builds its panel's controls, hidden, and binds their handlers.
    void buildMainPanel();
    void buildButtonBar();
    void buildDataFields();
    void buildLoginPanel();
    void bindFieldRules();
    void buildLotPanel();
    void buildSupplierPanel();
    void buildTablePanel();
    void buildTechnicalSheetPanel();
    void buildSearchPanels();
    void buildSynonymPanel();
    void bindHelpSubjects();
    void bindScreenKeys();
    bool focusOnMainFields() const;
    bool openHelpOfFocus();

    // Runs a binding to DM's data sources once DM exists.
    void onDataModule(std::function<void()> binding);
    void carryHelpMenu(QWidget* control);
    // Binds a control's entry, exit and key events to the screen's handlers, each run safely.
    void onEnter(QWidget* control, void (TFormCadCaps::*handler)());
    void onExit(QWidget* control, void (TFormCadCaps::*handler)());
    void onKeyPress(QWidget* control, void (TFormCadCaps::*handler)(QChar&));
    QPushButton* commandButton(const char* name, const QString& caption, int left, int width, const QColor& colour,
                               void (TFormCadCaps::*handler)());
    DBEdit* dataField(const char* name, const char* field, const QString& label, int top, int width);

    bool settleOpenEdit();
    void openComponentList();
    void checkDollarRate();
    void loadCategories();
    QList<QWidget*> commandButtons() const;
    QList<QWidget*> lockableFields() const;

    std::vector<std::function<void()>> dataBindings_;
    bool activated_ = false;
    bool descriptionAwaited_ = false; // the focus is on its way to the description, to be typed into
    QByteArray lotOnEntry_;           // the lot text when the lot field was entered
    QString lotTyped_;                // the lot field's text as typed, before the column cut it
    QByteArray scannedLot_;           // the lot of the label just scanned, and the label's expiry
    QDate scannedExpiry_;
};

extern TFormCadCaps* FormCadCaps;
