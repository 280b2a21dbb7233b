#pragma once

/// Owns the name of an OpenGL object. The context must outlive it.
class GlName {
public:
    using Generate = void (*)(int count, unsigned* names);
    using Delete = void (*)(int count, const unsigned* names);

    GlName(Generate generate, Delete release) : release(release) { generate(1, &name); }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName() { release(1, &name); }

    unsigned get() const { return name; }

private:
    unsigned name = 0;
    Delete release;
};
