#include "platform/ui/DBNavigator.h"

#include "platform/db/ClientDataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Provider.h"
#include "platform/messages/MessageBoxes.h"
#include "platform/messages/SafeHandler.h"
#include "platform/ui/ControlStyle.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QToolButton>

namespace {
struct ButtonLook {
    const char* name;
    QString glyph;
    QString hint;
};

const std::array<ButtonLook, 10>& looks() {
    static const std::array<ButtonLook, 10> all{{
        {"First", QStringLiteral("|\u25C0"), QStringLiteral("Primeiro registro")},
        {"Prior", QStringLiteral("\u25C0"), QStringLiteral("Registro anterior")},
        {"Next", QStringLiteral("\u25B6"), QStringLiteral("Próximo registro")},
        {"Last", QStringLiteral("\u25B6|"), QStringLiteral("Último registro")},
        {"Insert", QStringLiteral("+"), QStringLiteral("Inserir registro")},
        {"Delete", QStringLiteral("\u2212"), QStringLiteral("Excluir registro")},
        {"Edit", QStringLiteral("\u25B2"), QStringLiteral("Editar registro")},
        {"Post", QStringLiteral("\u2714"), QStringLiteral("Gravar alterações")},
        {"Cancel", QStringLiteral("\u2716"), QStringLiteral("Cancelar alterações")},
        {"Refresh", QStringLiteral("\u21BB"), QStringLiteral("Atualizar dados")},
    }};
    return all;
}

const QString DeleteQuestion = QStringLiteral("Excluir registro?");
} // namespace

DBNavigator::DBNavigator(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        auto* button = new QToolButton(this);
        ControlStyle::nameWidget(button, looks()[index].name);
        button->setText(looks()[index].glyph);
        button->setToolTip(looks()[index].hint);
        button->setFocusPolicy(Qt::NoFocus);
        button->installEventFilter(this);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        const auto which = Button(index);
        connect(button, &QToolButton::clicked, this, [this, which] { click(which); });
        layout->addWidget(button);
        buttons_[index] = button;
    }
    updateButtons();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now == this)
            enteredFrom_ = old;
    });
}

void DBNavigator::setDataSource(DataSource* source) {
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    if (source_) {
        connect(source_, &DataSource::dataSetChanged, this, &DBNavigator::updateButtons);
        connect(source_, &DataSource::stateChanged, this, &DBNavigator::updateButtons);
    }
    updateButtons();
}

// The toolkit gives a press on a button that takes no focus to the navigator before the button sees it. The
// press acts once the navigator holds the focus: not when the control being left kept it (it refused its
// value); when that control's exit rule moved the focus on, the navigator takes it from there.
bool DBNavigator::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return false;
    const auto* press = static_cast<QMouseEvent*>(event);
    const auto* pressed = qobject_cast<QToolButton*>(watched);
    if (press->button() != Qt::LeftButton || !pressed || !pressed->isEnabled() || !(focusPolicy() & Qt::ClickFocus))
        return false;
    const QPointer<QWidget> left = enteredFrom_;
    enteredFrom_.clear();
    const QWidget* focus = window()->focusWidget();
    if (focus == this)
        return false;
    if (!focus || focus == left)
        return true;
    setFocus(Qt::MouseFocusReason);
    return window()->focusWidget() != this;
}

DataSource* DBNavigator::dataSource() const {
    return source_;
}

QToolButton* DBNavigator::button(Button which) const {
    return buttons_[std::size_t(which)];
}

void DBNavigator::setConfirmDelete(bool confirm) {
    confirmDelete_ = confirm;
}

bool DBNavigator::confirmDelete() const {
    return confirmDelete_;
}

ClientDataSet* DBNavigator::dataSet() const {
    ClientDataSet* dataSet = source_ ? source_->dataSet() : nullptr;
    return dataSet && !dataSet->isOpening() && dataSet->active() ? dataSet : nullptr;
}

void DBNavigator::updateButtons() {
    const ClientDataSet* open = dataSet();
    const bool browsing = open && !open->isEditing();
    const bool editing = open && open->isEditing();
    const bool canModify = open && !(open->provider() && open->provider()->readOnly());
    const auto set = [this](Button which, bool enabled) { button(which)->setEnabled(enabled); };
    set(Button::First, open && !open->bof());
    set(Button::Prior, open && !open->bof());
    set(Button::Next, open && !open->eof());
    set(Button::Last, open && !open->eof());
    set(Button::Insert, canModify && browsing);
    set(Button::Delete, canModify && browsing && !open->isEmpty());
    set(Button::Edit, canModify && browsing);
    set(Button::Post, canModify && editing);
    set(Button::Cancel, canModify && editing);
    set(Button::Refresh, browsing);
}

void DBNavigator::click(Button which) {
    ClientDataSet* open = dataSet();
    if (!open || !button(which)->isEnabled())
        return;
    if (which == Button::Delete && confirmDelete_ && !MessageBoxes::current().confirm(DeleteQuestion))
        return;
    SafeHandler::run([&] { run(which, *open); });
    updateButtons();
}

void DBNavigator::run(Button which, ClientDataSet& dataSet) {
    switch (which) {
    case Button::First:
        return dataSet.first();
    case Button::Prior:
        return dataSet.prior();
    case Button::Next:
        return dataSet.next();
    case Button::Last:
        return dataSet.last();
    case Button::Insert:
        return dataSet.insert();
    case Button::Delete:
        return dataSet.deleteRecord();
    case Button::Edit:
        return dataSet.edit();
    case Button::Post:
        return dataSet.post();
    case Button::Cancel:
        return dataSet.cancel();
    case Button::Refresh:
        return dataSet.refresh();
    }
}
