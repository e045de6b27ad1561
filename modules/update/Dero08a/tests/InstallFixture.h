// A temporary update tree (Source, Data, Download, In beside each other),
// an installation root and a shortcut folder, with packages made of RAR
// fixtures; the opener and the boxes are recorded.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Dero08a/PackageInstall.h"
#include "FileBytes.h"
#include "RarWriter.h"
#include "TempFolder.h"
#include "prompt/UserPrompt.h"
#include "text/cp1251.h"
#include "update/Markers.h"

struct OpenRecorder : dero::Launcher {
    std::vector<std::string> opened;
    void Open(const std::string& File) override { opened.push_back(File); }
};

struct BoxRecorder : om::UserPrompt {
    std::vector<om::BoxRequest> boxes;
    om::UserPrompt* previous = om::UserPromptInstall(this);
    ~BoxRecorder() override { om::UserPromptInstall(previous); }
    int box(const om::BoxRequest& request) override {
        boxes.push_back(request);
        return 1;
    }
    int info(const std::string&, const std::string&, const std::string&, const std::vector<std::string>&) override {
        return 1;
    }
    void letMessagesRun() override {}
};

class InstallTree {
public:
    TempFolder dir;
    OpenRecorder opener;
    BoxRecorder prompt;
    dero::InstallSetting setting;
    std::vector<std::string> messages;

    InstallTree() {
        const std::string root = dir.path();
        setting = {root + "App/", root + "Upd/Source/", root + "Data/", root + "Omsoft/", root + "Desk/", &opener};
        for (const char* sub : {"App", "Upd/Source", "Upd/Download", "Upd/In", "Data", "Omsoft", "Desk"})
            std::filesystem::create_directories(root + sub);
    }

    // Source/<pkg>/<pkg>.rar with the entries, and its descriptor.
    dero::PackageRow package(const std::string& Pkg, const std::vector<RarEntry>& Entries) {
        std::filesystem::create_directories(setting.Source + Pkg);
        fileWrite(archive(Pkg), rar4Archive(Entries));
        fileWrite(setting.Source + Pkg + "/" + Pkg + ".1st", "NAME=" + Pkg + "\r\n");
        return {Pkg, {}};
    }
    std::string archive(const std::string& Pkg) const { return setting.Source + Pkg + "/" + Pkg + ".rar"; }
    std::string marker(const std::string& Pkg, std::string_view Kind) const {
        return setting.Data + Pkg + std::string(Kind);
    }
    // The state the wizard would start a run with: a new package's .log.
    void started(const std::string& Pkg) const { upd::MarkerWrite(marker(Pkg, upd::kMarkerLog), upd::kTextStart); }
    int install(const dero::PackageRow& Row) {
        started(Row.Pkg);
        return dero::PackageInstall(setting, Row, messages);
    }
};
