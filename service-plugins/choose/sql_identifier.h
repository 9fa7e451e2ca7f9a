#pragma once
// Table and column names from the stored schemes, written into statements as quoted identifiers.
#include <QString>

#include <optional>

// The name in backticks; nullopt for an empty name or one holding a backtick, which could end the
// quoting early.
std::optional<QString> quoted_identifier(const QString& name);
