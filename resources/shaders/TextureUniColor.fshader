// A texture tinted by one colour.
precision mediump float;
varying vec2 v_TexCoord;
uniform sampler2D u_Texture;
uniform vec4 u_Color;

void main() {
    gl_FragColor = texture2D(u_Texture, v_TexCoord) * u_Color;
}
