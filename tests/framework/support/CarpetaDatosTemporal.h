#pragma once
// A fresh data folder for one test: the preference store reads and writes there, and both go
// back to their defaults afterwards.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/prefs/DataFolders.h"
#include "platform/prefs/PlayerPrefs.h"

namespace testing_support {

class CarpetaDatosTemporal {
public:
    CarpetaDatosTemporal() {
        std::string plantilla = (std::filesystem::temp_directory_path() / "pg_framework_XXXXXX").string();
        carpeta_ = mkdtemp(plantilla.data()) ? std::filesystem::path(plantilla) : std::filesystem::path();
        engine::DataFolders::SetData(carpeta_);
        engine::PlayerPrefs::Unload();
    }
    ~CarpetaDatosTemporal() {
        engine::PlayerPrefs::Unload();
        engine::DataFolders::ResetToDefaults();
        std::error_code error;
        if (!carpeta_.empty()) std::filesystem::remove_all(carpeta_, error);
    }
    CarpetaDatosTemporal(const CarpetaDatosTemporal&) = delete;
    CarpetaDatosTemporal& operator=(const CarpetaDatosTemporal&) = delete;

    const std::filesystem::path& path() const { return carpeta_; }

    // The preference file as it is on disk (an empty object when there is none).
    nlohmann::json PreferenciasEnDisco() const {
        std::ifstream in(engine::PlayerPrefs::FilePath());
        if (!in) return nlohmann::json::object();
        std::stringstream texto;
        texto << in.rdbuf();
        return nlohmann::json::parse(texto.str());
    }

private:
    std::filesystem::path carpeta_;
};

}  // namespace testing_support
