// A light sprite drawn into the light map, its colour raised by u_Contrast.
precision mediump float;
varying vec2 v_TexCoord;
uniform sampler2D u_Texture;
uniform vec4 u_Color;
uniform float u_Contrast;

void main() {
    vec4 c = texture2D(u_Texture, v_TexCoord) * u_Color;
    gl_FragColor = vec4(c.rgb * u_Contrast, c.a);
}
