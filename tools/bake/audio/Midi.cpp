/*
 * Works out how long a tune's loop lasts from the bytes of its MIDI file. LoopSeconds cuts the
 * file into chunks and gives each one after the header to readTrack, which walks the events and
 * gathers tempo, metre and the latest note start in one Timing shared by the tracks. Reader
 * consumes its bytes from the front and throws instead of reading past their end.
 */
#include "bake/audio/Midi.hpp"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace Bake {
namespace {

constexpr unsigned NoteOn = 0x90;
constexpr unsigned ProgramChange = 0xC0;
constexpr unsigned ChannelPressure = 0xD0;
constexpr unsigned Meta = 0xFF;
constexpr unsigned MetaTempo = 0x51;
constexpr unsigned MetaMetre = 0x58;
constexpr unsigned ChunkTagSize = 4;

class Reader {
public:
    explicit Reader(std::string_view bytes) : mBytes(bytes) {}

    bool AtEnd() const { return mBytes.empty(); }

    // Hands out the next bytes as a Reader of their own and steps past them, so whoever parses a
    // chunk cannot stray into the next one.
    Reader Take(std::size_t count) {
        if (count > mBytes.size()) {
            throw std::runtime_error("its MIDI file is cut short");
        }
        const Reader taken(mBytes.substr(0, count));
        mBytes.remove_prefix(count);
        return taken;
    }

    // The first byte is the most significant: 07 A1 20 gives 500000.
    unsigned Number(std::size_t size) {
        unsigned value = 0;
        for (const char byte : Take(size).mBytes) {
            value = value << 8 | static_cast<unsigned char>(byte);
        }
        return value;
    }

    // Each byte carries seven bits, and a set top bit says that another follows: 83 60 gives 3 *
    // 128 + 96 = 480.
    unsigned VariableNumber() {
        unsigned value = 0;
        unsigned byte = 0;
        do {
            byte = Number(1);
            value = value << 7 | (byte & 0x7F);
        } while (byte & 0x80);
        return value;
    }

    Reader Chunk() {
        Take(ChunkTagSize);
        return Take(Number(4));
    }

private:
    std::string_view mBytes;
};

// Starts with MIDI's own defaults, 120 quarters a minute in 4/4, which hold until a meta event
// replaces them.
struct Timing {
    double secondsPerQuarter = 0.5;
    double quartersPerBar = 4;
    std::optional<unsigned> lastNoteTick;
};

void readMeta(Reader& track, Timing& timing) {
    const unsigned type = track.Number(1);
    Reader data = track.Take(track.VariableNumber());
    if (type == MetaTempo) {
        // The file gives microseconds per quarter, so 500000 becomes 0.5 seconds.
        timing.secondsPerQuarter = data.Number(3) / 1e6;
    } else if (type == MetaMetre) {
        const unsigned beats = data.Number(1);
        // The lower figure of the metre is stored as a power of two: 6 and 3 mean 6/8, which is 6
        // * 4 / 8 = 3 quarters.
        timing.quartersPerBar = beats * 4.0 / (1u << data.Number(1));
    }
}

// abc2midi writes neither running status nor system-exclusive messages.
void readTrack(Reader track, Timing& timing) {
    // Events store the ticks since the one before, and each track counts from zero, so the latest
    // note is the maximum over the tracks.
    unsigned tick = 0;
    while (!track.AtEnd()) {
        tick += track.VariableNumber();
        const unsigned status = track.Number(1);
        const unsigned kind = status & 0xF0;
        if (status == Meta) {
            readMeta(track, timing);
            continue;
        }
        // The data bytes must be stepped over exactly, or the next delta time would be read from
        // the wrong place.
        track.Take(kind == ProgramChange || kind == ChannelPressure ? 1 : 2);
        if (kind == NoteOn) {
            timing.lastNoteTick = std::max(tick, timing.lastNoteTick.value_or(0));
        }
    }
}

} // namespace

double LoopSeconds(std::string_view midi) {
    Reader file(midi);
    Reader header = file.Chunk();
    header.Take(4); // format and track count
    const unsigned ticksPerQuarter = header.Number(2);
    Timing timing;
    while (!file.AtEnd()) {
        readTrack(file.Chunk(), timing);
    }
    if (!timing.lastNoteTick) {
        throw std::runtime_error("it has no notes");
    }
    // Rounds down and adds one, so a note on a bar line belongs to the bar it opens. With 480
    // ticks per quarter in 4/4, a last note at tick 3840 gives 3840 / 1920 + 1 = 3 bars, or 6
    // seconds at the default tempo.
    const int bars = static_cast<int>(*timing.lastNoteTick / (ticksPerQuarter * timing.quartersPerBar)) + 1;
    return bars * timing.quartersPerBar * timing.secondsPerQuarter;
}

} // namespace Bake
