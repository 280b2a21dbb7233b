#include "media/VideoDecoder.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/Log.h"
#include "core/Owned.h"
#include "core/Thread.h"

namespace {

void stopAndUnref(GstElement* pipeline) {
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
}

using Pipeline = Owned<GstElement, stopAndUnref>;
using Element = Owned<GstElement, gst_object_unref>;
using Bus = Owned<GstBus, gst_object_unref>;
using Message = Owned<GstMessage, gst_message_unref>;
using Sample = Owned<GstSample, gst_sample_unref>;

constexpr const char* STREAMS_WITH_SOUND = "video+audio+soft-volume+deinterlace";
constexpr const char* STREAMS_WITHOUT_SOUND = "video+deinterlace";
constexpr int BYTES_PER_PIXEL = 4;
constexpr std::chrono::milliseconds RESTART_DELAY{500};
/// Keeps a clip that takes no time to play, such as a single picture, from spinning.
constexpr std::chrono::milliseconds SHORTEST_PASS{100};
constexpr GstClockTime REWIND_RETRY = 20 * GST_MSECOND;

GstElement* makeElement(const std::string& kind) {
    gst_init(nullptr, nullptr);
    GstElement* element = gst_element_factory_make(kind.c_str(), nullptr);
    if (!element) throw std::runtime_error("GStreamer's element " + kind + " is not installed");
    return GST_ELEMENT(gst_object_ref_sink(element));
}

/// Holds only the newest picture that is due, so a slow frame never holds up the sound.
Element makeFrameSink(int maxSize) {
    Element sink(makeElement("appsink"));
    const Owned<GstCaps, gst_caps_unref> caps(gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "BGRA",
                                                                  "width", GST_TYPE_INT_RANGE, 1, maxSize, "height",
                                                                  GST_TYPE_INT_RANGE, 1, maxSize, nullptr));
    g_object_set(sink.get(), "caps", caps.get(), "max-buffers", 1, "drop", TRUE, "wait-on-eos", FALSE, nullptr);
    return sink;
}

/// With these containers a segment seek loops without a gap. It makes a raw H.264 stream race and an MPEG stream
/// stumble, so all others are rewound by a flushing seek at their end.
bool loopsBySegment(GstElement* element) {
    GstElementFactory* factory = gst_element_get_factory(element);
    const std::string_view kind = factory ? GST_OBJECT_NAME(factory) : "";
    return kind == "qtdemux" || kind == "avidemux" || kind == "oggdemux";
}

/// Without sound, some demuxers begin the next segment where the last picture begins, not where it ends, and so that
/// picture would never be seen. This delays the sink by each such overlap.
class LastPictureKeeper {
public:
    void watch(GstElement* sink) {
        const Owned<GstPad, gst_object_unref> pad(gst_element_get_static_pad(sink, "sink"));
        const auto kinds =
            static_cast<GstPadProbeType>(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM);
        gst_pad_add_probe(pad.get(), kinds, onData, this, nullptr);
    }

    /// Not for a clip with sound, whose picture would fall further behind with every pass.
    std::atomic<bool> enabled{false};

private:
    static GstPadProbeReturn onData(GstPad* pad, GstPadProbeInfo* info, gpointer keeper) {
        auto& self = *static_cast<LastPictureKeeper*>(keeper);
        if (info->type & GST_PAD_PROBE_TYPE_BUFFER) {
            self.notePicture(*gst_pad_probe_info_get_buffer(info));
        } else if (GstEvent* event = gst_pad_probe_info_get_event(info); event->type == GST_EVENT_SEGMENT) {
            gst_event_copy_segment(event, &self.segment);
            g_object_set(GST_PAD_PARENT(pad), "ts-offset", self.delayForNewSegment(), nullptr);
        }
        return GST_PAD_PROBE_OK;
    }

    void notePicture(const GstBuffer& picture) {
        if (segment.format != GST_FORMAT_TIME) return;
        const GstClockTime start = gst_segment_to_running_time(&segment, GST_FORMAT_TIME, picture.pts);
        if (GST_CLOCK_TIME_IS_VALID(start) && GST_CLOCK_TIME_IS_VALID(picture.duration))
            lastEnd = start + picture.duration;
    }

    gint64 delayForNewSegment() {
        if (!enabled || segment.base == 0) {
            delay = 0;
        } else if (lastEnd > segment.base) {
            delay += static_cast<gint64>(lastEnd - segment.base);
        }
        lastEnd = 0;
        return delay;
    }

    GstSegment segment{};
    GstClockTime lastEnd = 0;
    gint64 delay = 0;
};

bool asksForTurn(GstMessage* tagMessage) {
    GstTagList* list = nullptr;
    gst_message_parse_tag(tagMessage, &list);
    const Owned<GstTagList, gst_tag_list_unref> tags(list);
    GstVideoOrientationMethod turn = GST_VIDEO_ORIENTATION_IDENTITY;
    return gst_video_orientation_from_tag(tags.get(), &turn) && turn != GST_VIDEO_ORIENTATION_IDENTITY;
}

std::string errorTextOf(GstMessage* message) {
    GError* error = nullptr;
    gst_message_parse_error(message, &error, nullptr);
    return Owned<GError, g_error_free>(error)->message;
}

} // namespace

/// Changes of state and seeks can block, so they all happen on this object's thread, in answer to bus messages.
class VideoDecoder::Playback : private ofThread {
public:
    Playback(std::string file, int maxSize)
        : path(std::move(file)),
          sink(makeFrameSink(maxSize)),
          turner(makeElement("videoflip")),
          pipeline(makeElement("playbin")),
          bus(gst_element_get_bus(pipeline.get())) {
        const Owned<gchar, g_free> uri(gst_filename_to_uri(path.c_str(), nullptr));
        g_object_set(pipeline.get(), "uri", uri.get(), "video-sink", sink.get(), nullptr);
        g_signal_connect(pipeline.get(), "element-setup", G_CALLBACK(onElementSetup), this);
        GstAppSinkCallbacks callbacks{};
        callbacks.new_sample = onPictureDue;
        gst_app_sink_set_callbacks(GST_APP_SINK(sink.get()), &callbacks, this, nullptr);
        lastPictureKeeper.watch(sink.get());
        startThread();
    }

    ~Playback() override {
        stopThread();
        wake();
        waitForThread();
    }

    void setControls(const Controls& newControls) {
        {
            const std::scoped_lock lock(controlsMutex);
            controls = newControls;
        }
        wake();
    }

    bool isInitialized() const { return initialized; }
    Sample takeSample() { return Sample(gst_app_sink_try_pull_sample(GST_APP_SINK(sink.get()), 0)); }

private:
    static void onElementSetup(GstElement*, GstElement* element, Playback* self) {
        if (loopsBySegment(element)) self->useSegments = true;
    }

    static GstFlowReturn onPictureDue(GstAppSink*, gpointer self) {
        ++static_cast<Playback*>(self)->picturesInPass;
        return GST_FLOW_OK;
    }

    void wake() { gst_bus_post(bus.get(), gst_message_new_application(nullptr, gst_structure_new_empty("wake"))); }

    Controls currentControls() {
        const std::scoped_lock lock(controlsMutex);
        return controls;
    }

    void threadedFunction() override {
        open();
        while (isThreadRunning()) {
            const Message message(gst_bus_timed_pop(bus.get(), dueRewind ? REWIND_RETRY : GST_CLOCK_TIME_NONE));
            if (message) handle(message.get());
            rewindIfDue();
        }
        close();
    }

    void handle(GstMessage* message) {
        switch (GST_MESSAGE_TYPE(message)) {
            case GST_MESSAGE_ASYNC_DONE: onPrerolled(); break;
            case GST_MESSAGE_APPLICATION: applyControls(); break;
            case GST_MESSAGE_TAG: onTags(message); break;
            case GST_MESSAGE_SEGMENT_DONE: dueRewind = GST_SEEK_FLAG_NONE; break;
            case GST_MESSAGE_EOS: onEndOfStream(); break;
            case GST_MESSAGE_ERROR: onError(errorTextOf(message)); break;
            default: break;
        }
    }

    void open() {
        gst_util_set_object_arg(G_OBJECT(pipeline.get()), "flags",
                                withSound ? STREAMS_WITH_SOUND : STREAMS_WITHOUT_SOUND);
        gst_element_set_state(pipeline.get(), GST_STATE_PAUSED);
    }

    /// Also drops the messages that are still on the bus.
    void close() {
        prerolled = false;
        dueRewind.reset();
        gst_element_set_state(pipeline.get(), GST_STATE_READY);
        gst_element_set_state(pipeline.get(), GST_STATE_NULL);
        gst_bus_set_flushing(bus.get(), FALSE);
    }

    /// The turner copies even the pictures that it leaves as they are, so it joins only when a tag asks for it. That
    /// tag comes before the first picture.
    void onTags(GstMessage* message) {
        if (turning || !asksForTurn(message)) return;
        turning = true;
        close();
        g_object_set(turner.get(), "video-direction", GST_VIDEO_ORIENTATION_AUTO, nullptr);
        g_object_set(pipeline.get(), "video-filter", turner.get(), nullptr);
        open();
    }

    void onPrerolled() {
        if (prerolled) return;
        prerolled = true;
        if (!hasPicture()) {
            if (!initialized) ofLogError("ofVideoPlayer") << path << " holds no picture that can be decoded";
            useSegments = false;
        }
        initialized = true;
        lastPictureKeeper.enabled = !hasSound();
        if (useSegments) rewind(GST_SEEK_FLAG_FLUSH);
        applyControls();
    }

    void applyControls() {
        if (!prerolled) return;
        const Controls wanted = currentControls();
        g_object_set(pipeline.get(), "volume", static_cast<double>(wanted.volume), nullptr);
        gst_element_set_state(pipeline.get(), wanted.playing ? GST_STATE_PLAYING : GST_STATE_PAUSED);
    }

    bool rewind(GstSeekFlags flags) {
        if (useSegments) flags = static_cast<GstSeekFlags>(flags | GST_SEEK_FLAG_SEGMENT);
        return gst_element_seek_simple(pipeline.get(), GST_FORMAT_TIME, flags, 0);
    }

    /// A lone picture without sound simply stays.
    void onEndOfStream() {
        if (picturesInPass.exchange(0) > 1 || hasSound()) dueRewind = GST_SEEK_FLAG_FLUSH;
    }

    bool hasPicture() const {
        GstSample* last = nullptr;
        g_object_get(sink.get(), "last-sample", &last, nullptr);
        return Sample(last) != nullptr;
    }

    bool hasSound() const {
        int tracks = 0;
        g_object_get(pipeline.get(), "n-audio", &tracks, nullptr);
        return tracks > 0;
    }

    /// A seek that does not flush waits for the queues to drain, which they never would unless the pipeline is playing.
    void rewindIfDue() {
        const auto now = std::chrono::steady_clock::now();
        if (!dueRewind || now < lastRewind + SHORTEST_PASS || !isPlaying()) return;

        const GstSeekFlags flags = *std::exchange(dueRewind, std::nullopt);
        lastRewind = now;
        if (!currentControls().looping || rewind(flags)) return;
        close();
        open();
    }

    bool isPlaying() const {
        GstState state = GST_STATE_NULL;
        return gst_element_get_state(pipeline.get(), &state, nullptr, 0) == GST_STATE_CHANGE_SUCCESS &&
               state == GST_STATE_PLAYING;
    }

    /// A video that once played starts over, which gets past a damaged end or a sound device that went away.
    /// One that fails to start gets a second try without its sound.
    void onError(const std::string& reason) {
        const bool retry = initialized || withSound;
        withSound = prerolled;
        close();

        if (!retry) {
            ofLogError("ofVideoPlayer") << "could not play " << path << ": " << reason;
            return;
        }
        if (initialized) {
            if (!restartReported) ofLogWarning("ofVideoPlayer") << path << " broke off and starts over: " << reason;
            restartReported = true;
            sleep(RESTART_DELAY);
        }
        open();
    }

    const std::string path;
    LastPictureKeeper lastPictureKeeper;
    const Element sink;
    const Element turner;
    const Pipeline pipeline;
    const Bus bus;

    std::mutex controlsMutex;
    Controls controls;
    std::atomic<bool> initialized{false};
    std::atomic<bool> useSegments{false};
    std::atomic<unsigned> picturesInPass{0};

    // Used by the thread alone.
    bool prerolled = false;
    bool withSound = true;
    bool turning = false;
    bool restartReported = false;
    std::optional<GstSeekFlags> dueRewind;
    std::chrono::steady_clock::time_point lastRewind;
};

VideoDecoder::VideoDecoder(const std::string& path, int maxSize) {
    if (!std::filesystem::is_regular_file(path)) throw std::runtime_error("No such file");
    playback = std::make_unique<Playback>(path, maxSize);
}

VideoDecoder::~VideoDecoder() = default;

void VideoDecoder::setControls(const Controls& controls) {
    playback->setControls(controls);
}

bool VideoDecoder::isInitialized() const {
    return playback->isInitialized();
}

void VideoDecoder::takeNewFrame(const std::function<void(const PixelView&)>& use) {
    const Sample sample = playback->takeSample();
    GstVideoInfo info;
    GstVideoFrame frame;
    if (!sample || !gst_video_info_from_caps(&info, gst_sample_get_caps(sample.get())) ||
        !gst_video_frame_map(&frame, &info, gst_sample_get_buffer(sample.get()), GST_MAP_READ)) {
        return;
    }
    const Owned<GstVideoFrame, gst_video_frame_unmap> mapped(&frame);
    use({.data = static_cast<const std::uint8_t*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0)),
         .width = GST_VIDEO_FRAME_WIDTH(&frame),
         .height = GST_VIDEO_FRAME_HEIGHT(&frame),
         .rowLength = GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0) / BYTES_PER_PIXEL});
}
