/*
 * Links a DataSource to one dataset, keeping the dataset's list of sources in step.
 */
#include "platform/db/DataSource.h"

#include "platform/db/ClientDataSet.h"

DataSource::DataSource(const QString& name, QObject* parent) : QObject(parent) {
    setObjectName(name);
}

DataSource::~DataSource() {
    setDataSet(nullptr);
}

void DataSource::setDataSet(ClientDataSet* dataSet) {
    // Setting the same dataset again returns early, without emitting dataSetChanged.
    if (dataSet_ == dataSet)
        return;
    if (dataSet_)
        dataSet_->detachSource(this);
    dataSet_ = dataSet;
    if (dataSet_)
        dataSet_->attachSource(this);
    emit dataSetChanged();
}
