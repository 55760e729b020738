#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/EventLog.h"

namespace game::testing {

// The current event log for a test: every record kept in memory as
// "kind name params", no file written.
class RecordedLog {
public:
    RecordedLog() {
        engine::EventLog::SetCurrent(&log);
        _observer = log.AddObserver(
            [this](std::string_view kind, std::string_view name, const nlohmann::ordered_json& params) {
                records.push_back(std::string(kind) + " " + std::string(name) + " " + params.dump());
            });
    }
    ~RecordedLog() {
        log.RemoveObserver(_observer);
        engine::EventLog::SetCurrent(nullptr);
    }
    RecordedLog(const RecordedLog&) = delete;
    RecordedLog& operator=(const RecordedLog&) = delete;

    // The records of one kind, in order.
    std::vector<std::string> Of(const std::string& kind) const {
        std::vector<std::string> found;
        for (const std::string& record : records) {
            if (record.starts_with(kind + " "))
                found.push_back(record);
        }
        return found;
    }

    engine::EventLog log;
    std::vector<std::string> records;

private:
    int _observer = 0;
};

}  // namespace game::testing
