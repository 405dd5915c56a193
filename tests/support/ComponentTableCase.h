#pragma once

#include "ComponentTable.h"

#include "platform/messages/MessageRecorder.h"

#include <QObject>
#include <QTemporaryDir>
#include <memory>

// A test class of controls bound to the component table: each test gets a fresh table and a fresh recorder
// of the messages shown.
class ComponentTableCase : public QObject {
    Q_OBJECT
protected:
    QTemporaryDir folder;
    std::unique_ptr<ComponentTable> table;
    MessageRecorder* recorder = nullptr;

protected slots:
    void init();
    void cleanup();
};
