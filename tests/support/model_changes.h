#pragma once
// Counts every change an item model announces (reset, rows in or out, data, layout, headers): a list
// left alone announces none.
#include <QAbstractItemModel>
#include <QObject>

namespace test_support {

class ModelChanges {
public:
    explicit ModelChanges(QAbstractItemModel* model) {
        const auto count = [this] { ++changes_; };
        QObject::connect(model, &QAbstractItemModel::modelReset, &context_, count);
        QObject::connect(model, &QAbstractItemModel::rowsInserted, &context_, count);
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, &context_, count);
        QObject::connect(model, &QAbstractItemModel::dataChanged, &context_, count);
        QObject::connect(model, &QAbstractItemModel::layoutChanged, &context_, count);
        QObject::connect(model, &QAbstractItemModel::headerDataChanged, &context_, count);
    }
    ModelChanges(const ModelChanges&) = delete;
    ModelChanges& operator=(const ModelChanges&) = delete;

    int count() const { return changes_; }

private:
    int changes_ = 0;
    QObject context_;  // the connections end with this counter
};

}  // namespace test_support
