// A tinted texture whose colour is pulled towards u_ColorMod.rgb by u_ColorMod.a;
// a modulation alpha of 0 leaves the picture unchanged.
precision mediump float;
varying vec2 v_TexCoord;
uniform sampler2D u_Texture;
uniform vec4 u_Color;
uniform vec4 u_ColorMod;

void main() {
    vec4 c = texture2D(u_Texture, v_TexCoord) * u_Color;
    gl_FragColor = vec4(mix(c.rgb, u_ColorMod.rgb, clamp(u_ColorMod.a, 0.0, 1.0)), c.a);
}
