#pragma once

// A scriptable stand-in for the store's expansion-file downloader: whether the plug-in is there,
// the main expansion file's path once it is on the device, the download's state number (the
// store's numbering, 1 to 19), its progress in bytes and whether it reports finished. Tests script
// these; fetch and resume requests are counted for them to read. Reset restores the defaults (a
// downloader with nothing downloaded). Main thread only.

#include <cstdint>
#include <memory>
#include <string>

namespace Platform::Native {

class ObbDownloader {
public:
    struct ProgressInfo {
        int64_t overallProgress = 0;
        int64_t overallTotal = 0;
    };

    // The device's downloader; null while the plug-in is unavailable.
    static std::shared_ptr<ObbDownloader> GetDownloader();
    static void SetAvailable(bool available);
    static void Reset();

    // Empty while the main expansion file is not on the device.
    const std::string& MainObbPath() const { return m_mainObbPath; }
    void SetMainObbPath(std::string path) { m_mainObbPath = std::move(path); }
    int State() const { return m_state; }
    void SetState(int state) { m_state = state; }
    ProgressInfo Progress() const { return m_progress; }
    void SetProgress(ProgressInfo progress) { m_progress = progress; }
    bool IsFinished() const { return m_finished; }
    void SetFinished(bool finished) { m_finished = finished; }

    void FetchObb() { ++m_fetches; }
    // Resumes a paused download; `allowCellular` lets it go on over a network other than Wi-Fi.
    void ResumeDownload(bool allowCellular)
    {
        ++m_resumes;
        m_cellularAllowed = m_cellularAllowed || allowCellular;
    }
    int Fetches() const { return m_fetches; }
    int Resumes() const { return m_resumes; }
    bool CellularAllowed() const { return m_cellularAllowed; }

private:
    std::string m_mainObbPath;
    int m_state = 1;
    ProgressInfo m_progress;
    bool m_finished = false;
    int m_fetches = 0;
    int m_resumes = 0;
    bool m_cellularAllowed = false;
};

} // namespace Platform::Native
