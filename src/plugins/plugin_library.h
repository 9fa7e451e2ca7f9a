#pragma once
// The plug-in call layer: a plug-in DLL of the program directory is loaded on its first call and stays
// loaded until the process ends (widgets a plug-in created may outlive any point where it could be
// unloaded); each export is looked up once.
#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>

namespace shell::plugins {

class PluginLibrary {
public:
    explicit PluginLibrary(QString path);
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    // The export's address; nullptr when the file cannot be loaded or lacks the export (error() says which).
    void* function(const char* export_name);
    const QString& error() const { return error_; }

private:
    enum class State { not_loaded, loaded, failed };

    QString path_;
    State state_ = State::not_loaded;
    int32_t module_ = 0;
    QHash<QByteArray, void*> functions_;
    QString error_;
};

// The library run_directory + file_name, shared by every caller for the rest of the run.
PluginLibrary& plugin_library(const QString& file_name);

// A typed export of a plug-in, or nullptr.
template <typename Function>
Function* plugin_function(const QString& file_name, const char* export_name) {
    return reinterpret_cast<Function*>(plugin_library(file_name).function(export_name));
}

}  // namespace shell::plugins
