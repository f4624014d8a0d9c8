#pragma once
// A main window on the in-memory platform, started and restarted the way a person runs the
// program: the settings store, screen, locale and clipboard outlive each window.
#include <memory>
#include <string>

#include "testing/memory_platform.h"
#include "window/form1.h"

namespace zc::testing_support {

class Form1Session {
public:
    MemoryPlatform platform;

    Form1& Start() {
        form_ = std::make_unique<Form1>(platform);
        form_->Load();
        platform.beeps = 0;
        return *form_;
    }
    // The close box: Unload raises Form_Unload, which saves the settings.
    void Close() { form_->Unload(); }
    Form1& form() { return *form_; }

    void Store(const std::string& key, const std::string& text) { platform.settings[StoreKey(key)] = text; }
    // The stored text, or "-" when the key is absent.
    std::string Stored(const std::string& key) const {
        auto it = platform.settings.find(StoreKey(key));
        return it == platform.settings.end() ? "-" : it->second;
    }

private:
    static std::string StoreKey(const std::string& key) { return MemoryPlatform::Key(kAppTitle, "Settings", key); }
    std::unique_ptr<Form1> form_;
};

}  // namespace zc::testing_support
