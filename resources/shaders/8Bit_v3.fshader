// 8-bit index image to colour: the index is the alpha of u_Texture (unit 0), the colour
// the entry of the 256 x 1 palette u_Palette (unit 1); this variant looks up
// the raw index (exact with nearest filtering on a 256-entry palette).
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec2 v_TexCoord;
uniform sampler2D u_Texture;
uniform sampler2D u_Palette;

void main() {
    float index = texture2D(u_Texture, v_TexCoord).a;
    gl_FragColor = texture2D(u_Palette, vec2(index, 0.5));
}
