/*
 * Takes ownership of the settings store and keeps its own resource folder object.
 */
#include "platform/services.h"

Services::Services(std::unique_ptr<Settings> settings, ResourceFolder resources)
    : _settings(std::move(settings)), _resources(std::move(resources))
{
}

Services::~Services() = default;
