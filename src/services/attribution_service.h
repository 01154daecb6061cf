#pragma once

#include <string>

namespace lochos {

/// The service that learns where an installation came from.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void Initialize(const std::string &developerKey, const std::string &applicationId) = 0;
};

} // namespace lochos
