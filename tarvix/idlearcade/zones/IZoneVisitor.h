#pragma once
// What a zone asks of a character standing in it. The idle-arcade player is one; only the main
// player pays for zones.

namespace Tarvix::Tech
{

class IZoneVisitor
{
public:
    virtual ~IZoneVisitor() = default;
    virtual bool IsTheMainPlayer() const = 0;
};

} // namespace Tarvix::Tech
