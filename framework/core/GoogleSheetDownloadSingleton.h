#pragma once

// Base of a data table that the game reads from a JSON file shipped with it, and that developers
// refresh from a published spreadsheet: the sheet is downloaded as comma-separated text, every row
// after the header becomes a record through the concrete table's Resolve (or is dropped), and the
// records are written back to the JSON file, atomically, for the next build to ship.
//
// In the game a table is a lazily made single instance: Instance makes it and loads the file once;
// DB loads again while nothing could be loaded. TSelf is the concrete table, TData its record (a
// JSON-mapped record), TCsv the comma-separated-text parser (a static Parse(text) giving rows of
// cell texts). Messages go to the engine's log at error level. Main thread only; the downloads
// block it.

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "platform/json/JsonMapping.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vostrel {

class IGoogleDownload {
public:
    virtual ~IGoogleDownload() = default;
    virtual std::string GoogleSheetPath() const = 0;
    virtual std::string JsonPath() const = 0;
    virtual void Init() = 0;
};

namespace detail {
// A blocking GET of an http:// address, or the text of a local file for any other path; nothing
// on failure, with `error` saying why.
std::optional<std::string> FetchText(const std::string& url, std::string& error);
} // namespace detail

template <class TSelf, class TData, class TCsv> class GoogleSheetDownloadSingleton : public IGoogleDownload {
public:
    using Rows = std::vector<std::vector<std::string>>;

    // The one table, made and loaded on the first request (stored before it loads).
    static TSelf& Instance()
    {
        if (!_Instance) {
            _Instance.reset(new TSelf());
            static_cast<IGoogleDownload&>(*_Instance).Init();
        }
        return *_Instance;
    }

    // Loads the records from the JSON file: the first request makes the table, which loads it once;
    // a table already made loads again.
    static TSelf& Load()
    {
        if (!_Instance)
            return Instance();
        static_cast<IGoogleDownload&>(*_Instance).Init();
        return *_Instance;
    }

    // The loaded records, loading them first while none are held; null when the load failed.
    const std::vector<TData>* DB()
    {
        if (!_data)
            Init();
        return _data ? &*_data : nullptr;
    }

    // Loads the records from the JSON file again.
    void Init() override { _data = LoadJsonConfig(); }

    std::optional<std::vector<TData>> LoadJsonConfig()
    {
        const std::string path = JsonPath();
        std::string error;
        std::optional<std::string> text;
        if (Engine::Application::Platform() == Engine::RuntimePlatform::Android) {
            // The shipped files lie inside the package there: read through a request, silently.
            text = detail::FetchText(path, error);
            if (!text)
                return std::nullopt;
        } else {
            if (!Engine::Files::Exists(path)) {
                Engine::Debug::LogError("路径不存在 ： " + path);
                return std::nullopt;
            }
            text = Engine::Files::ReadAllText(path);
            if (!text)
                return std::nullopt;
        }
        std::vector<TData> records;
        if (!Platform::Json::FromJson(*text, records)) {
            Engine::Debug::LogError("The table file " + path + " is no JSON list of records; nothing is loaded");
            return std::nullopt;
        }
        return records;
    }

    // The developers' refresh: the sheet's rows after the header through Resolve, into the file.
    void SynchGoogleSheet()
    {
        std::optional<Rows> rows = LoadFromWeb(GoogleSheetPath());
        if (!rows)
            return;
        _data = std::vector<TData>();
        for (size_t i = 1; i < rows->size(); ++i)
            if (std::optional<TData> record = Resolve((*rows)[i]))
                _data->push_back(std::move(*record));
        std::string failure;
        if (!Engine::Files::WriteAtomically(JsonPath(), Platform::Json::ToJson(*_data, true) + "\n", &failure))
            Engine::Debug::LogError("The table file " + JsonPath() + " was not written: " + failure);
        OnResolveEnd();
    }

    // The rows of a comma-separated text at the address; nothing when the download failed.
    virtual std::optional<Rows> LoadFromWeb(const std::string& url)
    {
        Engine::Debug::LogError("开始下载表格数据");
        std::string error;
        std::optional<std::string> text = detail::FetchText(url, error);
        if (!text) {
            Engine::Debug::LogError("表格数据下载失败 需要小飞机全局翻墙" + std::string(35, '!'));
            return std::nullopt;
        }
        Engine::Debug::LogError("表格数据下载成功");
        return TCsv::Parse(*text);
    }

    // One record per row, or nothing to drop the row.
    virtual std::optional<TData> Resolve(const std::vector<std::string>& pItem) = 0;
    // Called after a refresh was written.
    virtual void OnResolveEnd() {}

protected:
    GoogleSheetDownloadSingleton() = default;
    std::optional<std::vector<TData>> _data;

private:
    static inline std::unique_ptr<TSelf> _Instance;
};

} // namespace Vostrel
