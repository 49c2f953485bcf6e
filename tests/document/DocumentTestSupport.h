#pragma once
// Fakes of the model document I/O and its listeners, and a settings folder, shared by the
// document's tests and the windows'.
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "document/MenuItemList.h"
#include "document/ModelDocument.h"
#include "document/ModelDocumentIO.h"

namespace bw::test {

// Every notification a model document sent, in order.
class HeardChanges : public TDocumentListener {
public:
    void DocumentChanged(const TDocumentChange& change) override { changes.push_back(change); }
    std::vector<TDocumentChange> changes;
};

// A model store that records what the document asked of it.
class FakeModelIO : public TModelDocumentIO {
public:
    void ClearModel() override { ++clears; }
    bool CanRead(TTypeCode code) const override { return readable && code != kUnknownTypeCode; }
    bool CanWrite() const override { return writable; }
    int Read(const std::string& path, TTypeCode) override {
        reads.push_back(path);
        return readSucceeds;
    }
    int Write(const std::string& path) override {
        writes.push_back(path);
        return writeSucceeds;
    }
    int StaticLoadCaseCount() const override { return staticCases; }
    int ImportStructure(const std::string& path, const TPoint3D& offset, bool connect) override {
        imports.push_back({path, offset, connect});
        return 1;
    }

    struct Import {
        std::string path;
        TPoint3D offset;
        bool connect;
    };
    bool readable = true, writable = true;
    int readSucceeds = 1, writeSucceeds = 1, staticCases = 0;
    int clears = 0;
    std::vector<std::string> reads, writes;
    std::vector<Import> imports;
};

// A folder for a settings file, in memory when the system offers one: the store makes
// every write durable on disk, which costs seconds over the many values the
// application writes at each exit.
class SettingsFolder {
public:
    SettingsFolder() {
        std::error_code error;
        const std::filesystem::path memory("/dev/shm");
        const auto base = std::filesystem::is_directory(memory, error) ? memory : std::filesystem::temp_directory_path();
        std::random_device random;
        do path_ = base / ("bw-settings-" + std::to_string(random()));
        while (!std::filesystem::create_directory(path_, error) && !error);
    }
    ~SettingsFolder() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    SettingsFolder(const SettingsFolder&) = delete;
    SettingsFolder& operator=(const SettingsFolder&) = delete;
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// A generated menu list of texts; an empty text is a separator.
class ListOfItems : public TMenuItemList {
public:
    ListOfItems(int first, int last, bool numbered, std::vector<std::string> texts, int tag = 0)
        : TMenuItemList(first, last, numbered), texts(std::move(texts)), tag(tag) {}
    int CurrentPosition() const override { return current; }
    int Count() const override { return int(texts.size()); }
    int GetItem(int position, TItemEntry& entry) const override {
        if (position < 1 || position > Count()) return 0;
        entry.text = texts[std::size_t(position - 1)];
        entry.separator = entry.text.empty() ? 1 : 0;
        if (std::size_t(position) <= styles.size()) entry.style = styles[std::size_t(position - 1)];
        return 1;
    }
    void Choose(int position) override { chosen.push_back(position); }
    int MaxMenuItems() const override { return maxItems; }
    int ItemTag() const override { return tag; }

    std::vector<std::string> texts;
    std::vector<TMenuItemStyle> styles;  // for the first items; the default for the rest
    int tag;
    int current = 0, maxItems = 15;
    std::vector<int> chosen;
};

}  // namespace bw::test
