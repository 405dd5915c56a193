#pragma once

#include <QObject>
#include <QString>

class ClientDataSet;

// What data-aware controls bind to: tells them when the row, the state or a value changes, and asks
// them to hand over what is typed before a row is posted.
class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(const QString& name, QObject* parent = nullptr);
    ~DataSource() override;

    void setDataSet(ClientDataSet* dataSet);
    ClientDataSet* dataSet() const { return dataSet_; }
    // Called by a dataset that goes away first.
    void releaseDataSet() { dataSet_ = nullptr; }

signals:
    void dataSetChanged();
    void stateChanged();
    void fieldChanged(int fieldIndex);
    void updateRecordRequested();

private:
    ClientDataSet* dataSet_ = nullptr;
};
